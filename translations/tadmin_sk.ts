<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>BookmarkFile</name>
    <message>
        <source>Writing the bookmark file failed.</source>
        <translation>Zápis súboru záložiek zlyhal.</translation>
    </message>
    <message numerus="yes">
        <source>The bookmark file %1 is damaged: %n lines could not be read, so some bookmarks may be missing.</source>
        <translation>
            <numerusform>Súbor záložiek %1 je poškodený: %n riadok sa nepodarilo prečítať, niektoré záložky preto môžu chýbať.</numerusform>
            <numerusform>Súbor záložiek %1 je poškodený: %n riadky sa nepodarilo prečítať, niektoré záložky preto môžu chýbať.</numerusform>
            <numerusform>Súbor záložiek %1 je poškodený: %n riadkov sa nepodarilo prečítať, niektoré záložky preto môžu chýbať.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file as it was has been kept as %1.</source>
        <translation>Pôvodná podoba súboru bola uchovaná ako %1.</translation>
    </message>
    <message>
        <source>A copy of the bookmark file could not be kept as %1 (%2), so the file was left as it is.</source>
        <translation>Kópiu súboru záložiek nebolo možné uložiť ako %1 (%2), súbor preto zostal bez zmeny.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Súbor je príliš veľký.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: one line could not be read, so some bookmarks may be missing.</source>
        <translation>Súbor záložiek %1 je poškodený: jeden riadok sa nepodarilo prečítať, niektoré záložky preto môžu chýbať.</translation>
    </message>
    <message>
        <source>there is a folder in its place.</source>
        <translation>na jej mieste je priečinok.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB.</source>
        <translation>je väčší ako %1 MB.</translation>
    </message>
    <message>
        <source>The bookmark file would take %1 MB, more than the %2 MB the console reads back, so it was left as it is.</source>
        <translation>Súbor záložiek by zabral %1 MB, viac ako %2 MB, ktoré konzola dokáže načítať späť, a preto zostal bez zmeny.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be moved to %2 (%3), so it was left as it is.</source>
        <translation>Súbor záložiek %1 sa nepodarilo presunúť do %2 (%3), a preto zostal bez zmeny.</translation>
    </message>
    <message>
        <source>The backup %1 keeps the bookmarks in their earlier form: it could be neither replaced nor removed (%2). Remove it yourself.</source>
        <translation>Záloha %1 uchováva záložky v skoršej podobe: nepodarilo sa ju nahradiť ani odstrániť (%2). Odstráňte ju sami.</translation>
    </message>
    <message>
        <source>The bookmark file %1 cannot be read: %2</source>
        <translation>Súbor záložiek %1 nie je možné prečítať: %2</translation>
    </message>
    <message>
        <source>The console asks before it saves bookmarks in its place.</source>
        <translation>Skôr než na jeho miesto uloží záložky, konzola sa opýta.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be read whole when the console started.

Save anyway moves it to %2 and saves the bookmarks shown now in its place.</source>
        <translation>Súbor záložiek %1 sa pri spustení konzoly nepodarilo celý prečítať.

Voľba Napriek tomu uložiť ho presunie do %2 a na jeho miesto uloží teraz zobrazené záložky.</translation>
    </message>
    <message>
        <source>A copy of it could not be kept (%1).</source>
        <translation>Jeho kópiu sa nepodarilo uchovať (%1).</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: its first line is missing, so its encrypted bookmarks cannot be read. The console leaves it as it is.</source>
        <translation>Súbor záložiek %1 je poškodený: chýba jeho prvý riadok, a preto nie je možné prečítať jeho zašifrované záložky. Konzola ho ponechá bez zmeny.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was damaged when the console read it, so some bookmarks may be missing. The file as it was is kept as %2.

Save the bookmarks shown now in its place?</source>
        <translation>Súbor záložiek %1 bol pri načítaní konzolou poškodený, takže niektoré záložky môžu chýbať. Súbor v pôvodnej podobe je uchovaný ako %2.

Uložiť na jeho miesto teraz zobrazené záložky?</translation>
    </message>
    <message>
        <source>The bookmark file %1 cannot be read.</source>
        <translation>Súbor záložiek %1 sa nedá prečítať.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist.</source>
        <translation>%1 je odkaz na %2, cieľ však neexistuje.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is not a file of yours, so the console neither reads nor writes it.</source>
        <translation>%1 je odkaz na %2. Ten nie je vaším súborom, a preto ho konzola nečíta ani doň nezapisuje.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used (%2).</source>
        <translation>Zamykací súbor %1 nie je možné použiť (%2).</translation>
    </message>
    <message>
        <source>Another console has been saving the bookmark file %1 for a while. Try again in a moment.</source>
        <translation>Iná konzola už nejaký čas ukladá súbor záložiek %1. Skúste to o chvíľu znova.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Priečinok %1 nie je možné vytvoriť.</translation>
    </message>
    <message>
        <source>it is not a plain file (a pipe, a device or a socket is in its place).</source>
        <translation>nie je to bežný súbor (na jeho mieste je rúra, zariadenie alebo soket).</translation>
    </message>
    <message>
        <source>The bookmark file %1 is in a weaker form than it was.

Save anyway moves it to %2 and saves the bookmarks shown now in its place.</source>
        <translation>Súbor záložiek %1 je v slabšej podobe, než bol predtým.

Voľba Napriek tomu uložiť ho presunie do %2 a na jeho miesto uloží teraz zobrazené záložky.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was %2, and this save would write it %3, a weaker form.

Save it in the weaker form anyway?</source>
        <translation>Súbor záložiek %1 bol %2, ale po tomto uložení by bol %3, teda v slabšej podobe.

Predsa ho uložiť v slabšej podobe?</translation>
    </message>
    <message>
        <source>Some texts are longer than a line of the bookmark file can hold and would be shortened:

%1

Save them shortened?</source>
        <translation>Niektoré texty sú dlhšie, než pojme riadok súboru záložiek, a boli by skrátené:

%1

Uložiť ich skrátené?</translation>
    </message>
    <message>
        <source>The console could not note how the bookmark file is protected (%1).</source>
        <translation>Konzole sa nepodarilo poznačiť si, ako je súbor záložiek chránený (%1).</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Nie je to bežný súbor.</translation>
    </message>
    <message>
        <source>sealed under a passphrase</source>
        <translation>zapečatený heslovou frázou</translation>
    </message>
    <message>
        <source>encrypted under a passphrase</source>
        <translation>zašifrovaný heslovou frázou</translation>
    </message>
    <message>
        <source>without a passphrase</source>
        <translation>bez heslovej frázy</translation>
    </message>
    <message>
        <source>The bookmark file %1 was %2 when this console last used it, but it is now %3. Someone may have put another file in its place, with servers of their choosing.

Open it only if you made this change yourself.</source>
        <translation>Súbor záložiek %1 bol %2, keď ho táto konzola naposledy použila, ale teraz je %3. Niekto ho mohol nahradiť iným súborom so servermi podľa vlastného výberu.

Otvorte ho, iba ak ste túto zmenu urobili sami.</translation>
    </message>
    <message>
        <source>Another console saved the bookmark file %1 %2 since this one read it. Enter its passphrase to save your changes together with theirs.</source>
        <translation>Iná konzola uložila súbor záložiek %1 potom, čo ho táto konzola načítala, a teraz je %2. Zadajte jeho heslovú frázu, aby sa vaše zmeny uložili spolu s jej zmenami.</translation>
    </message>
    <message>
        <source>Another console saved the bookmark file %1 since this one read it, and changed some of the same bookmarks as you did here:

%2

Their other changes and yours are both kept. Which version of these should stay?</source>
        <translation>Iná konzola uložila súbor záložiek %1 potom, čo ho táto konzola načítala, a zmenila niektoré zo záložiek, ktoré ste zmenili aj tu:

%2

Jej ostatné zmeny aj tie vaše zostanú zachované. Ktorá verzia týchto záložiek má zostať?</translation>
    </message>
    <message>
        <source>The bookmark file %1 was changed by another program since this console read it, and the console cannot bring the changes together with yours%2.

Save anyway moves that file to %3 and saves the bookmarks shown now in its place.</source>
        <translation>Súbor záložiek %1 od chvíle, keď ho táto konzola načítala, zmenil iný program a konzola nedokáže jeho zmeny zlúčiť s vašimi%2.

Voľba Napriek tomu uložiť tento súbor presunie do %3 a na jeho miesto uloží teraz zobrazené záložky.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read.</source>
        <translation>Zálohu %1 nie je možné prečítať.</translation>
    </message>
    <message>
        <source>A bookmark file %1 has appeared meanwhile; the backup was left as it is.</source>
        <translation>Medzitým sa objavil súbor záložiek %1; záloha zostala bez zmeny.</translation>
    </message>
    <message>
        <source>There is not enough memory to derive the key of the bookmark file.</source>
        <translation>Nie je dosť pamäte na odvodenie kľúča súboru záložiek.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was written by a newer version of the console, in a form this version cannot read.</source>
        <translation>Súbor záložiek %1 zapísala novšia verzia konzoly vo forme, ktorú táto verzia nevie prečítať.</translation>
    </message>
    <message>
        <source>The bookmark file %1 asks for more work to unlock than the console allows (%2 passes over %3 MiB), so it was not opened.</source>
        <translation>Súbor záložiek %1 vyžaduje na odomknutie viac práce, než konzola dovolí (%2 prechodov cez %3 MiB), a preto nebol otvorený.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be opened: %2.</source>
        <translation>Súbor záložiek %1 sa nepodarilo otvoriť: %2.</translation>
    </message>
    <message>
        <source>The file was left as it is.</source>
        <translation>Súbor zostal bez zmeny.</translation>
    </message>
    <message>
        <source>wrong passphrase or damaged file</source>
        <translation>nesprávne heslo alebo poškodený súbor</translation>
    </message>
</context>
<context>
    <name>BookmarkSaving</name>
    <message>
        <source>Keep the version of this console</source>
        <translation>Ponechať verziu tejto konzoly</translation>
    </message>
    <message>
        <source>Keep the other console&apos;s</source>
        <translation>Ponechať verziu druhej konzoly</translation>
    </message>
    <message>
        <source>These copies of the bookmark file, kept when it was found damaged, are not protected by the new passphrase:

%1

Remove them?</source>
        <translation>Tieto kópie súboru záložiek, uchované pri zistení jeho poškodenia, nie sú chránené novou heslovou frázou:

%1

Odstrániť ich?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Ponechať ich</translation>
    </message>
    <message>
        <source>The bookmark file %1 is missing, but its backup %2 is there.

Restore the bookmarks from the backup?</source>
        <translation>Súbor záložiek %1 chýba, ale jeho záloha %2 existuje.

Obnoviť záložky zo zálohy?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Start without bookmarks</source>
        <translation>Spustiť bez záložiek</translation>
    </message>
    <message>
        <source>If you open it, the passphrase kept in the desktop keyring seals it again at the next save.</source>
        <translation>Ak ho otvoríte, heslová fráza uložená v kľúčenke pracovného prostredia ho pri najbližšom uložení znova zapečatí.</translation>
    </message>
    <message>
        <source>Open it anyway</source>
        <translation>Napriek tomu otvoriť</translation>
    </message>
    <message>
        <source>Leave it closed</source>
        <translation>Neotvárať</translation>
    </message>
</context>
<context>
    <name>Bookmarks</name>
    <message>
        <source>Bookmarks toolbar</source>
        <translation>Panel záložiek</translation>
    </message>
    <message>
        <source>Bookmarks menu</source>
        <translation>Ponuka záložiek</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Neznáma aplikácia</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Upraviť</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Odstrániť</translation>
    </message>
    <message>
        <source>New &amp;item</source>
        <translation>Nová zá&amp;ložka</translation>
    </message>
    <message>
        <source>New &amp;folder</source>
        <translation>&amp;Nový priečinok</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Na&amp;hor</translation>
    </message>
    <message>
        <source>D&amp;own</source>
        <translation>Na&amp;dol</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Vys&amp;trihnúť</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovať</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Vložiť</translation>
    </message>
    <message>
        <source>New connection</source>
        <translation>Nové pripojenie</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nový priečinok</translation>
    </message>
    <message>
        <source>The folder is not empty</source>
        <translation>Priečinok nie je prázdny</translation>
    </message>
    <message>
        <source>Filter by name, host, user or folder</source>
        <translation>Filtrovať podľa názvu, hostiteľa, používateľa alebo priečinka</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Zhody: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Tovan Administration Console</source>
        <translation>Administračná konzola Tovan</translation>
    </message>
    <message>
        <source>Server Administration</source>
        <translation>Správa serverov</translation>
    </message>
    <message>
        <source>Connect to server applications on this computer or a remote host and administer them</source>
        <translation>Pripojenie k serverovým aplikáciám na tomto počítači alebo na vzdialenom hostiteľovi a ich správa</translation>
    </message>
    <message>
        <source>administration;server;remote;console;plug-in;</source>
        <translation>správa;server;vzdialený;konzola;zásuvný modul;</translation>
    </message>
    <message>
        <source>Administer server applications through their plug-ins</source>
        <translation>Správa serverových aplikácií pomocou ich zásuvných modulov</translation>
    </message>
    <message>
        <source>The Tovan Administration Console connects to a server application on this computer or on a remote host, reads the server&apos;s greeting and hands the connection to the administration plug-in made for that application and version. The plug-in&apos;s windows open in the console&apos;s workspace.</source>
        <translation>Administračná konzola Tovan sa pripojí k serverovej aplikácii na tomto počítači alebo na vzdialenom hostiteľovi, prečíta úvodnú správu servera a odovzdá spojenie zásuvnému modulu na správu, ktorý je určený pre danú aplikáciu a verziu. Okná zásuvného modulu sa otvárajú v pracovnej ploche konzoly.</translation>
    </message>
    <message>
        <source>Connect by host, user and password, from the connection history or from a bookmark</source>
        <translation>Pripojenie podľa hostiteľa, používateľa a hesla, z histórie pripojení alebo zo záložky</translation>
    </message>
    <message>
        <source>Bookmarks in menus and on a toolbar, optionally encrypted under a passphrase</source>
        <translation>Záložky v ponukách a na paneli nástrojov, voliteľne šifrované heslovou frázou</translation>
    </message>
    <message>
        <source>Several connections side by side, tiled or cascaded in one workspace</source>
        <translation>Niekoľko pripojení vedľa seba, v jednej pracovnej ploche dlaždicovo alebo kaskádovito</translation>
    </message>
    <message>
        <source>Plug-in modules found beside the program, each with its own translation and help</source>
        <translation>Zásuvné moduly nájdené vedľa programu, každý s vlastným prekladom a pomocníkom</translation>
    </message>
    <message>
        <source>A demo server and its plug-in to try the console with</source>
        <translation>Ukážkový server a jeho zásuvný modul na vyskúšanie konzoly</translation>
    </message>
    <message>
        <source>The main window with a demo server session</source>
        <translation>Hlavné okno s reláciou ukážkového servera</translation>
    </message>
    <message>
        <source>The connect dialog</source>
        <translation>Dialóg pripojenia</translation>
    </message>
    <message>
        <source>The bookmark manager</source>
        <translation>Správca záložiek</translation>
    </message>
</context>
<context>
    <name>DesktopKeyring</name>
    <message>
        <source>The desktop keyring did not answer.</source>
        <translation>Kľúčenka pracovného prostredia neodpovedala.</translation>
    </message>
    <message>
        <source>No desktop session bus is running.</source>
        <translation>Nebeží žiadna zbernica relácie pracovného prostredia.</translation>
    </message>
    <message>
        <source>No desktop keyring service is running.</source>
        <translation>Nebeží žiadna služba kľúčenky pracovného prostredia.</translation>
    </message>
    <message>
        <source>The desktop keyring is locked, so the passphrase it may keep cannot be used.</source>
        <translation>Kľúčenka pracovného prostredia je zamknutá, takže heslovú frázu, ktorú v nej možno máte uloženú, nie je možné použiť.</translation>
    </message>
    <message>
        <source>The desktop keyring could not be reached: %1</source>
        <translation>Ku kľúčenke pracovného prostredia sa nepodarilo pripojiť: %1</translation>
    </message>
    <message>
        <source>The passphrase the desktop keyring keeps no longer opens the bookmark file.</source>
        <translation>Heslová fráza uložená v kľúčenke pracovného prostredia už súbor záložiek neotvorí.</translation>
    </message>
    <message>
        <source>The desktop keyring is locked, so whether it keeps the passphrase is not known.</source>
        <translation>Kľúčenka pracovného prostredia je zamknutá, preto nie je známe, či heslovú frázu uchováva.</translation>
    </message>
</context>
<context>
    <name>EnterPassword</name>
    <message>
        <source>Incorrect password</source>
        <translation>Nesprávna heslová fráza</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Stránka pomocníka</translation>
    </message>
</context>
<context>
    <name>MenuFit</name>
    <message>
        <source>More...</source>
        <translation>Ďalšie...</translation>
    </message>
</context>
<context>
    <name>PluginsDialog</name>
    <message>
        <source>Plug-ins</source>
        <translation>Zásuvné moduly</translation>
    </message>
    <message>
        <source>Plug-in modules</source>
        <translation>Zoznam zásuvných modulov</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>ID aplikácie</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzia</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Knižnica</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Dôvod</translation>
    </message>
    <message>
        <source>&amp;Modules:</source>
        <translation>&amp;Moduly:</translation>
    </message>
    <message>
        <source>Details of the selected modules</source>
        <translation>Podrobnosti o vybraných moduloch</translation>
    </message>
    <message>
        <source>&amp;Details:</source>
        <translation>&amp;Podrobnosti:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovať</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Kopírovať podrobnosti</translation>
    </message>
    <message>
        <source>Copies the details of the selected modules as plain text (%1)</source>
        <translation>Skopíruje podrobnosti o vybraných moduloch ako obyčajný text (%1)</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Zavrieť</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>%1.%2 (build %3)</source>
        <translation>%1.%2 (zostava %3)</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Odmietnutý</translation>
    </message>
    <message>
        <source>Loaded, one session</source>
        <translation>Načítaný, jedna relácia</translation>
    </message>
    <message numerus="yes">
        <source>Loaded, %n sessions</source>
        <translation>
            <numerusform>Načítaný, %n relácia</numerusform>
            <numerusform>Načítaný, %n relácie</numerusform>
            <numerusform>Načítaný, %n relácií</numerusform>
        </translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Načítaný</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Zaregistrovaný</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Cesta: %1</translation>
    </message>
    <message>
        <source>State: %1</source>
        <translation>Stav: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Dôvod: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Názov: %1</translation>
    </message>
    <message>
        <source>Application ID: %1</source>
        <translation>ID aplikácie: %1</translation>
    </message>
    <message>
        <source>Library version: %1</source>
        <translation>Verzia knižnice: %1</translation>
    </message>
    <message>
        <source>read from its metadata record</source>
        <translation>prečítané zo záznamu metaúdajov modulu</translation>
    </message>
    <message>
        <source>from its init function, run in a separate process</source>
        <translation>z jeho inicializačnej funkcie spustenej v samostatnom procese</translation>
    </message>
    <message>
        <source>remembered from an earlier start</source>
        <translation>zapamätané z predchádzajúceho spustenia</translation>
    </message>
    <message>
        <source>none, the module was refused before any was read</source>
        <translation>žiadne, modul bol odmietnutý skôr, než sa prečítali</translation>
    </message>
    <message>
        <source>Metadata: %1</source>
        <translation>Metaúdaje: %1</translation>
    </message>
    <message>
        <source>No plug-in module was found in the program folder.</source>
        <translation>V priečinku programu sa nenašiel žiadny zásuvný modul.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Verzia: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tovan Administration Console</source>
        <translation>Administračná konzola Tovan</translation>
    </message>
    <message>
        <source>No appropriate administration plugin found.
Server requires major version %1, minor version %2, and Vextor version %3.</source>
        <translation>Nenašiel sa vhodný administračný zásuvný modul.
Server vyžaduje hlavnú verziu %1, vedľajšiu verziu %2 a verziu Vextor %3.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered wrong host name or IP address of server application
- failure along the network path to the server application
- IP traffic is blocked along the network path to the server application</source>
        <translation>Možné príčiny:
- zadali ste nesprávny názov hostiteľa alebo IP adresu serverovej aplikácie
- porucha na sieťovej ceste k serverovej aplikácii
- prevádzka IP je na sieťovej ceste k serverovej aplikácii blokovaná</translation>
    </message>
    <message>
        <source>Server uses different library version.</source>
        <translation>Server používa inú verziu knižnice.</translation>
    </message>
    <message>
        <source>Possible reasons:
- version of your client doesn&apos;t match to the version of the server</source>
        <translation>Možné príčiny:
- verzia vášho klienta nezodpovedá verzii servera</translation>
    </message>
    <message>
        <source>Too many connections.</source>
        <translation>Príliš veľa pripojení.</translation>
    </message>
    <message>
        <source>Possible reasons:
- too many clients connected to the server, wait for a while and try again</source>
        <translation>Možné príčiny:
- k serveru je pripojených príliš veľa klientov, chvíľu počkajte a skúste to znova</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Overenie zlyhalo.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered wrong username or password
- you don&apos;t have permission to connect the server application</source>
        <translation>Možné príčiny:
- zadali ste nesprávne používateľské meno alebo heslo
- nemáte oprávnenie pripojiť sa k serverovej aplikácii</translation>
    </message>
    <message>
        <source>Connection was refused.</source>
        <translation>Pripojenie bolo odmietnuté.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered wrong host name or IP address of server application
- server application is not running on specified host machine
- server application does not allow connection over the network
- IP traffic is blocked along the network path to the server application</source>
        <translation>Možné príčiny:
- zadali ste nesprávny názov hostiteľa alebo IP adresu serverovej aplikácie
- serverová aplikácia na zadanom hostiteľovi nebeží
- serverová aplikácia nepovoľuje pripojenie cez sieť
- prevádzka IP je na sieťovej ceste k serverovej aplikácii blokovaná</translation>
    </message>
    <message>
        <source>Connection has failed with error code %1.</source>
        <translation>Pripojenie zlyhalo, kód chyby %1.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Server neodpovedal včas.</translation>
    </message>
    <message>
        <source>Possible reasons:
- the program on that port is not the server application
- the server application is busy or does not respond
- a firewall drops the traffic without refusing it
- the network path to the server application is very slow</source>
        <translation>Možné príčiny:
- program na tomto porte nie je serverová aplikácia
- serverová aplikácia je zaneprázdnená alebo neodpovedá
- firewall zahadzuje prevádzku bez toho, aby ju odmietol
- sieťová cesta k serverovej aplikácii je veľmi pomalá</translation>
    </message>
    <message>
        <source>The host name could not be found.</source>
        <translation>Názov hostiteľa sa nenašiel.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered a wrong host name
- the name server cannot be reached from this computer</source>
        <translation>Možné príčiny:
- zadali ste chybný názov hostiteľa
- menný server nie je z tohto počítača dostupný</translation>
    </message>
    <message>
        <source>Possible reasons:
- this computer has run out of network connections or open files; close some sessions or programs and try again</source>
        <translation>Možné príčiny:
- tomuto počítaču došli sieťové pripojenia alebo otvorené súbory; zatvorte niektoré relácie alebo programy a skúste to znova</translation>
    </message>
    <message>
        <source>the attempt was interrupted</source>
        <translation>pokus bol prerušený</translation>
    </message>
    <message>
        <source>bad socket descriptor</source>
        <translation>neplatný deskriptor soketu</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>prístup zamietnutý</translation>
    </message>
    <message>
        <source>bad address</source>
        <translation>neplatná adresa</translation>
    </message>
    <message>
        <source>invalid argument</source>
        <translation>neplatný argument</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>príliš veľa otvorených súborov</translation>
    </message>
    <message>
        <source>address family not supported</source>
        <translation>rodina adries nie je podporovaná</translation>
    </message>
    <message>
        <source>address already in use</source>
        <translation>adresa sa už používa</translation>
    </message>
    <message>
        <source>address not available</source>
        <translation>adresa nie je k dispozícii</translation>
    </message>
    <message>
        <source>the network is down</source>
        <translation>sieť je mimo prevádzky</translation>
    </message>
    <message>
        <source>the network is unreachable</source>
        <translation>sieť je nedostupná</translation>
    </message>
    <message>
        <source>the network dropped the connection</source>
        <translation>sieť ukončila spojenie</translation>
    </message>
    <message>
        <source>the connection was aborted</source>
        <translation>spojenie bolo prerušené</translation>
    </message>
    <message>
        <source>no buffer space available</source>
        <translation>nedostatok miesta vo vyrovnávacej pamäti</translation>
    </message>
    <message>
        <source>the socket is not connected</source>
        <translation>soket nie je pripojený</translation>
    </message>
    <message>
        <source>the host is down</source>
        <translation>hostiteľ je mimo prevádzky</translation>
    </message>
    <message>
        <source>the host is unreachable</source>
        <translation>hostiteľ je nedostupný</translation>
    </message>
    <message>
        <source>The server closed the connection before its greeting was complete (connection reset, error code %1).</source>
        <translation>Server ukončil spojenie skôr, než dokončil úvodnú správu (spojenie resetované, kód chyby %1).</translation>
    </message>
    <message>
        <source>Possible reasons:
- the program on that port is not the server application
- the server application ended or refused the client while connecting
- a firewall or proxy along the network path cut the connection</source>
        <translation>Možné príčiny:
- program na tomto porte nie je serverová aplikácia
- serverová aplikácia sa počas pripájania ukončila alebo klienta odmietla
- firewall alebo proxy na sieťovej ceste spojenie prerušil</translation>
    </message>
    <message>
        <source>Connection has failed: %1 (error code %2).</source>
        <translation>Pripojenie zlyhalo: %1 (kód chyby %2).</translation>
    </message>
    <message>
        <source>Failed to connect to the server application at %1:%2.</source>
        <translation>K serverovej aplikácii na %1:%2 sa nepodarilo pripojiť.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Späť</translation>
    </message>
</context>
<context>
    <name>QuickConnect</name>
    <message>
        <source>The bookmarks are locked and are not searched.</source>
        <translation>Záložky sú zamknuté a neprehľadávajú sa.</translation>
    </message>
    <message>
        <source>Bookmarks menu</source>
        <translation>Ponuka záložiek</translation>
    </message>
    <message>
        <source>Bookmarks toolbar</source>
        <translation>Panel záložiek</translation>
    </message>
    <message>
        <source>Plug-in not installed</source>
        <translation>Zásuvný modul nie je nainštalovaný</translation>
    </message>
    <message>
        <source>Recent host</source>
        <translation>Nedávny hostiteľ</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>Otvorená relácia</translation>
    </message>
    <message>
        <source>Quick connect</source>
        <translation>Rýchle pripojenie</translation>
    </message>
    <message>
        <source>Server name, host, user or folder</source>
        <translation>Názov servera, hostiteľ, používateľ alebo priečinok</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The application id &quot;%1&quot; given on the command line is not a number.</source>
        <translation>ID aplikácie „%1“ zadané v príkazovom riadku nie je číslo.</translation>
    </message>
</context>
<context>
    <name>StrongProtection</name>
    <message>
        <source>The bookmark file has strong protection. Without it, the file is written in a form that older versions of the console can read and that protects it far less.

Write the bookmark file without strong protection?</source>
        <translation>Súbor záložiek má silnú ochranu. Bez nej sa súbor zapíše vo forme, ktorú vedia čítať staršie verzie konzoly a ktorá ho chráni oveľa menej.

Zapísať súbor záložiek bez silnej ochrany?</translation>
    </message>
    <message>
        <source>&amp;Remove strong protection</source>
        <translation>Odstrániť &amp;silnú ochranu</translation>
    </message>
</context>
<context>
    <name>TDlgAbout</name>
    <message>
        <source>About</source>
        <translation>O aplikácii</translation>
    </message>
    <message>
        <source>Installed plugins</source>
        <translation>Nainštalované zásuvné moduly</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Plugin version</source>
        <translation>Verzia modulu</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>DB</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavrieť</translation>
    </message>
    <message>
        <source>Lists every plug-in module file and why a module was refused</source>
        <translation>Zobrazí všetky súbory zásuvných modulov a dôvod, prečo bol niektorý modul odmietnutý</translation>
    </message>
    <message>
        <source>&amp;Plug-ins...</source>
        <translation>Zásuvné &amp;moduly...</translation>
    </message>
</context>
<context>
    <name>TDlgConnect</name>
    <message>
        <source>Connect to server</source>
        <translation>Pripojiť k serveru</translation>
    </message>
    <message>
        <source>Server Application to manage:</source>
        <translation>Spravovaná serverová aplikácia:</translation>
    </message>
    <message>
        <source>Server Application is running on :</source>
        <translation>Serverová aplikácia beží na:</translation>
    </message>
    <message>
        <source>This computer (local)</source>
        <translation>Tomto počítači (lokálne)</translation>
    </message>
    <message>
        <source>Remote computer (DNS name or IP address)</source>
        <translation>Vzdialenom počítači (názov DNS alebo IP adresa)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hostiteľ:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Používateľské meno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Co&amp;nnect</source>
        <translation>&amp;Pripojiť</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušiť</translation>
    </message>
    <message>
        <source>Enter the name or IP address of the remote computer.</source>
        <translation>Zadajte názov alebo IP adresu vzdialeného počítača.</translation>
    </message>
</context>
<context>
    <name>TDlgFailed</name>
    <message>
        <source>Tovan Administration Console</source>
        <translation>Administračná konzola Tovan</translation>
    </message>
    <message>
        <source>Failed to connect to the server application.</source>
        <translation>K serverovej aplikácii sa nepodarilo pripojiť.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TDlgSettings</name>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Start Up</source>
        <translation>Spustenie</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Pripojenie</translation>
    </message>
    <message>
        <source>Show connect dialog</source>
        <translation>Zobraziť dialóg pripojenia</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Úvodná obrazovka</translation>
    </message>
    <message>
        <source>Show main splash screen</source>
        <translation>Zobraziť úvodnú obrazovku konzoly</translation>
    </message>
    <message>
        <source>Show plug-in&apos;s splash screen</source>
        <translation>Zobraziť úvodnú obrazovku zásuvného modulu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Preferred Language</source>
        <translation>Uprednostňovaný jazyk</translation>
    </message>
    <message>
        <source>First:</source>
        <translation>Prvý:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angličtina</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovenčina</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Nemčina</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francúzština</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruština</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holandčina</translation>
    </message>
    <message>
        <source>Second:</source>
        <translation>Druhý:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušiť</translation>
    </message>
</context>
<context>
    <name>WndAMain</name>
    <message>
        <source>&amp;Connect...</source>
        <translation>&amp;Pripojiť...</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Pripojiť</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Odpojiť</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojiť</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Ukončí aplikáciu</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O aplikácii</translation>
    </message>
    <message>
        <source>About this Application</source>
        <translation>Informácie o tejto aplikácii</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Pripojenia</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Záložky</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Okná</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Akcia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>&amp;Záložky</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Nastavenia</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Možnosti...</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Pripravené.</translation>
    </message>
    <message>
        <source>Connection failed (server application runs old communication library)</source>
        <translation>Pripojenie zlyhalo (serverová aplikácia používa starú komunikačnú knižnicu)</translation>
    </message>
    <message>
        <source>No administration plugin module loaded</source>
        <translation>Nie je načítaný žiadny administračný zásuvný modul</translation>
    </message>
    <message>
        <source>&amp;Manage bookmarks...</source>
        <translation>&amp;Spravovať záložky...</translation>
    </message>
    <message>
        <source>No administration plugin module loaded!</source>
        <translation>Nie je načítaný žiadny administračný zásuvný modul!</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Neznáma aplikácia</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Usporiadať do &amp;kaskády</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>Usporiadať &amp;vedľa seba</translation>
    </message>
    <message>
        <source>&amp;Windows...</source>
        <translation>&amp;Okná...</translation>
    </message>
    <message>
        <source>Changes in language settings require restart of Administration Console.</source>
        <translation>Zmeny nastavenia jazyka sa prejavia až po reštarte administračnej konzoly.</translation>
    </message>
    <message>
        <source>%1.%2 (build %3)</source>
        <translation>%1.%2 (zostava %3)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verzia %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2</source>
        <translation>Copyright © %1 %2</translation>
    </message>
    <message>
        <source>the Tovan developers</source>
        <translation>vývojári Tovan</translation>
    </message>
    <message>
        <source>Bookmark file not found</source>
        <translation>Súbor záložiek sa nenašiel</translation>
    </message>
    <message>
        <source>Bad bookmark file</source>
        <translation>Neplatný súbor záložiek</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Heslové frázy sa nezhodujú!</translation>
    </message>
    <message>
        <source>The bookmarks were not saved.

%1</source>
        <translation>Záložky sa neuložili.

%1</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>bez názvu</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>zlyhalo</translation>
    </message>
    <message>
        <source>No administration plugin for the application id %1 is installed.</source>
        <translation>Pre ID aplikácie %1 nie je nainštalovaný žiadny administračný zásuvný modul.</translation>
    </message>
    <message>
        <source>The administration plugin &quot;%1&quot; could not be started: its module is missing, damaged or not a plugin for this console.</source>
        <translation>Administračný zásuvný modul „%1“ sa nepodarilo spustiť: jeho súbor chýba, je poškodený alebo nie je zásuvným modulom pre túto konzolu.</translation>
    </message>
    <message>
        <source>&amp;Quick connect...</source>
        <translation>&amp;Rýchle pripojenie...</translation>
    </message>
    <message>
        <source>Find a server by typing and connect to it</source>
        <translation>Nájsť server písaním a pripojiť sa k nemu</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>a %n ďalšia</numerusform>
            <numerusform>a %n ďalšie</numerusform>
            <numerusform>a %n ďalších</numerusform>
        </translation>
    </message>
    <message>
        <source>An encrypted bookmark file holds shorter texts. These bookmarks will be shortened to fit:

%1

Set the passphrase and shorten them?</source>
        <translation>Zašifrovaný súbor záložiek pojme kratšie texty. Tieto záložky budú skrátené, aby sa zmestili:

%1

Nastaviť heslo a skrátiť ich?</translation>
    </message>
    <message>
        <source>Shorten and encrypt</source>
        <translation>Skrátiť a zašifrovať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Napriek tomu uložiť</translation>
    </message>
    <message>
        <source>The passphrase could not be kept in the desktop keyring.

%1</source>
        <translation>Heslo sa nepodarilo uložiť do kľúčenky pracovného prostredia.

%1</translation>
    </message>
    <message>
        <source>The passphrase could not be removed from the desktop keyring.

%1</source>
        <translation>Heslo sa nepodarilo odstrániť z kľúčenky pracovného prostredia.

%1</translation>
    </message>
    <message>
        <source>&amp;Plug-ins...</source>
        <translation>Zásuvné &amp;moduly...</translation>
    </message>
    <message>
        <source>Lists every plug-in module file and why a module was refused</source>
        <translation>Zobrazí všetky súbory zásuvných modulov a dôvod, prečo bol niektorý modul odmietnutý</translation>
    </message>
    <message>
        <source>One plug-in module was refused: see Help &gt; Plug-ins.</source>
        <translation>Jeden zásuvný modul bol odmietnutý: pozri Pomocník &gt; Zásuvné moduly.</translation>
    </message>
    <message numerus="yes">
        <source>%n plug-in modules were refused: see Help &gt; Plug-ins.</source>
        <translation>
            <numerusform>%n zásuvný modul bol odmietnutý: pozri Pomocník &gt; Zásuvné moduly.</numerusform>
            <numerusform>%n zásuvné moduly boli odmietnuté: pozri Pomocník &gt; Zásuvné moduly.</numerusform>
            <numerusform>%n zásuvných modulov bolo odmietnutých: pozri Pomocník &gt; Zásuvné moduly.</numerusform>
        </translation>
    </message>
    <message>
        <source>Connecting to %1:%2...</source>
        <translation>Pripája sa k %1:%2...</translation>
    </message>
    <message>
        <source>Server: %1:%2</source>
        <translation>Server: %1:%2</translation>
    </message>
</context>
<context>
    <name>WndProgress</name>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Prerušiť</translation>
    </message>
</context>
<context>
    <name>dlgwindows</name>
    <message>
        <source>Windows</source>
        <translation>Okná</translation>
    </message>
    <message>
        <source>Opened windows</source>
        <translation>Otvorené okná</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>&amp;Aktivovať</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close window</source>
        <translation>&amp;Zavrieť okno</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>Usporiadať &amp;vedľa seba</translation>
    </message>
    <message>
        <source>Ca&amp;scade</source>
        <translation>Usporiadať do &amp;kaskády</translation>
    </message>
</context>
<context>
    <name>editbookmark</name>
    <message>
        <source>Bookmark</source>
        <translation>Záložka</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Názov:</translation>
    </message>
    <message>
        <source>New connection</source>
        <translation>Nové pripojenie</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>Server application to manage:</source>
        <translation>Spravovaná serverová aplikácia:</translation>
    </message>
    <message>
        <source>Server Application is running on :</source>
        <translation>Serverová aplikácia beží na:</translation>
    </message>
    <message>
        <source>This computer (local)</source>
        <translation>Tomto počítači (lokálne)</translation>
    </message>
    <message>
        <source>Remote computer (DNS name or IP address)</source>
        <translation>Vzdialenom počítači (názov DNS alebo IP adresa)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hostiteľ:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Používateľské meno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Uložiť heslo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušiť</translation>
    </message>
</context>
<context>
    <name>editdlg</name>
    <message>
        <source>Folder name</source>
        <translation>Názov priečinka</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Názov priečinka:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušiť</translation>
    </message>
</context>
<context>
    <name>encryptdlg</name>
    <message>
        <source>Encrypt bookmarks</source>
        <translation>Šifrovanie záložiek</translation>
    </message>
    <message>
        <source>To protect bookmarks from unauthorized use, it is recommended that you set a passphrase, which will be used to encrypt bookmark file. If you set blank passphrase, bookmarks will be not encrypted.</source>
        <translation>Aby ste záložky ochránili pred neoprávneným použitím, odporúčame nastaviť heslovú frázu, ktorou sa zašifruje súbor záložiek. Ak heslovú frázu necháte prázdnu, záložky nebudú šifrované.</translation>
    </message>
    <message>
        <source>Enter passphrase:</source>
        <translation>Zadajte heslovú frázu:</translation>
    </message>
    <message>
        <source>Verify passphrase:</source>
        <translation>Potvrďte heslovú frázu:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušiť</translation>
    </message>
    <message>
        <source>Strong protection (not readable by older versions of the console)</source>
        <translation>Silná ochrana (staršie verzie konzoly ju neprečítajú)</translation>
    </message>
    <message>
        <source>Remember the passphrase in the desktop keyring</source>
        <translation>Zapamätať heslo v kľúčenke pracovného prostredia</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Sila:</translation>
    </message>
    <message>
        <source>Passphrase strength</source>
        <translation>Sila heslovej frázy</translation>
    </message>
    <message>
        <source>Untick it only for older consoles that must read the file: the older form protects it far less.</source>
        <translation>Zrušte začiarknutie len kvôli starším konzolám, ktoré musia súbor čítať: staršia forma ho chráni oveľa menej.</translation>
    </message>
    <message>
        <source>very weak</source>
        <translation>veľmi slabá</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>slabá</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>prijateľná</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>silná</translation>
    </message>
    <message>
        <source>very strong</source>
        <translation>veľmi silná</translation>
    </message>
    <message>
        <source>fewer than a thousand guesses</source>
        <translation>menej ako tisíc pokusov</translation>
    </message>
    <message>
        <source>about %1 guesses</source>
        <translation>približne %1 pokusov</translation>
    </message>
    <message>
        <source>%1 Left unticked, the box leaves the keyring as it is.</source>
        <translation>%1 Ak políčko nezačiarknete, kľúčenka zostane bez zmeny.</translation>
    </message>
    <message>
        <source>This passphrase is weak: it could be found in %1.

Use it anyway?</source>
        <translation>Táto heslová fráza je slabá: na jej uhádnutie stačí %1.

Napriek tomu ju použiť?</translation>
    </message>
    <message>
        <source>&amp;Use it anyway</source>
        <translation>Napriek tomu &amp;použiť</translation>
    </message>
    <message>
        <source>&amp;Choose another</source>
        <translation>&amp;Vybrať inú</translation>
    </message>
    <message>
        <source>No passphrase: not encrypted.</source>
        <translation>Bez heslovej frázy: nešifrované.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, about 10 to the power of %2 guesses</source>
        <translation>%1, približne 10 na %2 pokusov</translation>
    </message>
    <message>
        <source>Strength: %1</source>
        <translation>Sila: %1</translation>
    </message>
</context>
<context>
    <name>passwdedt</name>
    <message>
        <source>Passphrase</source>
        <translation>Heslová fráza</translation>
    </message>
    <message>
        <source>Enter passphrase for your bookmark file:</source>
        <translation>Zadajte heslovú frázu k súboru záložiek:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušiť</translation>
    </message>
</context>
<context>
    <name>tbookmark</name>
    <message>
        <source>Manage bookmarks</source>
        <translation>Správa záložiek</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikácia</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hostiteľ</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Používateľ</translation>
    </message>
    <message>
        <source>New &amp;item</source>
        <translation>Nová zá&amp;ložka</translation>
    </message>
    <message>
        <source>New &amp;folder</source>
        <translation>&amp;Nový priečinok</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Upraviť</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Odstrániť</translation>
    </message>
    <message>
        <source>E&amp;ncrypt</source>
        <translation>Š&amp;ifrovať</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavrieť</translation>
    </message>
</context>
</TS>
