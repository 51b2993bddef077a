<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>BookmarkFile</name>
    <message>
        <source>Writing the bookmark file failed.</source>
        <translation>Zápis souboru záložek se nezdařil.</translation>
    </message>
    <message numerus="yes">
        <source>The bookmark file %1 is damaged: %n lines could not be read, so some bookmarks may be missing.</source>
        <translation>
            <numerusform>Soubor záložek %1 je poškozený: %n řádek nebylo možné přečíst, některé záložky proto mohou chybět.</numerusform>
            <numerusform>Soubor záložek %1 je poškozený: %n řádky nebylo možné přečíst, některé záložky proto mohou chybět.</numerusform>
            <numerusform>Soubor záložek %1 je poškozený: %n řádků nebylo možné přečíst, některé záložky proto mohou chybět.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file as it was has been kept as %1.</source>
        <translation>Původní podoba souboru byla uchována jako %1.</translation>
    </message>
    <message>
        <source>A copy of the bookmark file could not be kept as %1 (%2), so the file was left as it is.</source>
        <translation>Kopii souboru záložek nebylo možné uložit jako %1 (%2), soubor proto zůstal beze změny.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Soubor je příliš velký.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: one line could not be read, so some bookmarks may be missing.</source>
        <translation>Soubor záložek %1 je poškozený: jeden řádek nebylo možné přečíst, některé záložky proto mohou chybět.</translation>
    </message>
    <message>
        <source>there is a folder in its place.</source>
        <translation>na jejím místě je složka.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB.</source>
        <translation>je větší než %1 MB.</translation>
    </message>
    <message>
        <source>The bookmark file would take %1 MB, more than the %2 MB the console reads back, so it was left as it is.</source>
        <translation>Soubor záložek by zabral %1 MB, víc než %2 MB, které konzole dokáže načíst zpět, a proto zůstal beze změny.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be moved to %2 (%3), so it was left as it is.</source>
        <translation>Soubor záložek %1 nebylo možné přesunout do %2 (%3), a proto zůstal beze změny.</translation>
    </message>
    <message>
        <source>The backup %1 keeps the bookmarks in their earlier form: it could be neither replaced nor removed (%2). Remove it yourself.</source>
        <translation>Záloha %1 uchovává záložky v dřívější podobě: nebylo ji možné nahradit ani odstranit (%2). Odstraňte ji sami.</translation>
    </message>
    <message>
        <source>The bookmark file %1 cannot be read: %2</source>
        <translation>Soubor záložek %1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>The console asks before it saves bookmarks in its place.</source>
        <translation>Než na jeho místo uloží záložky, konzole se zeptá.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be read whole when the console started.

Save anyway moves it to %2 and saves the bookmarks shown now in its place.</source>
        <translation>Soubor záložek %1 se při spuštění konzole nepodařilo celý přečíst.

Volba Přesto uložit jej přesune do %2 a na jeho místo uloží nyní zobrazené záložky.</translation>
    </message>
    <message>
        <source>A copy of it could not be kept (%1).</source>
        <translation>Jeho kopii nebylo možné uchovat (%1).</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: its first line is missing, so its encrypted bookmarks cannot be read. The console leaves it as it is.</source>
        <translation>Soubor záložek %1 je poškozen: chybí jeho první řádek, a proto nelze přečíst jeho zašifrované záložky. Konzole jej ponechá beze změny.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was damaged when the console read it, so some bookmarks may be missing. The file as it was is kept as %2.

Save the bookmarks shown now in its place?</source>
        <translation>Soubor záložek %1 byl při načtení konzolí poškozen, takže některé záložky mohou chybět. Soubor v původní podobě je uchován jako %2.

Uložit na jeho místo nyní zobrazené záložky?</translation>
    </message>
    <message>
        <source>The bookmark file %1 cannot be read.</source>
        <translation>Soubor záložek %1 nelze přečíst.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist.</source>
        <translation>%1 je odkaz na %2, cíl však neexistuje.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is not a file of yours, so the console neither reads nor writes it.</source>
        <translation>%1 je odkaz na %2. Ten není vaším souborem, a proto jej konzole nečte ani do něj nezapisuje.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used (%2).</source>
        <translation>Zamykací soubor %1 nelze použít (%2).</translation>
    </message>
    <message>
        <source>Another console has been saving the bookmark file %1 for a while. Try again in a moment.</source>
        <translation>Jiná konzole už nějakou dobu ukládá soubor záložek %1. Zkuste to za chvíli znovu.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Složku %1 nelze vytvořit.</translation>
    </message>
    <message>
        <source>it is not a plain file (a pipe, a device or a socket is in its place).</source>
        <translation>není to běžný soubor (na jeho místě je roura, zařízení nebo soket).</translation>
    </message>
    <message>
        <source>The bookmark file %1 is in a weaker form than it was.

Save anyway moves it to %2 and saves the bookmarks shown now in its place.</source>
        <translation>Soubor záložek %1 je ve slabší podobě, než byl dříve.

Volba Přesto uložit jej přesune do %2 a na jeho místo uloží nyní zobrazené záložky.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was %2, and this save would write it %3, a weaker form.

Save it in the weaker form anyway?</source>
        <translation>Soubor záložek %1 byl %2, ale po tomto uložení by byl %3, tedy ve slabší podobě.

Přesto jej uložit ve slabší podobě?</translation>
    </message>
    <message>
        <source>Some texts are longer than a line of the bookmark file can hold and would be shortened:

%1

Save them shortened?</source>
        <translation>Některé texty jsou delší, než pojme řádek souboru záložek, a byly by zkráceny:

%1

Uložit je zkrácené?</translation>
    </message>
    <message>
        <source>The console could not note how the bookmark file is protected (%1).</source>
        <translation>Konzoli se nepodařilo poznamenat si, jak je soubor záložek chráněn (%1).</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Není to běžný soubor.</translation>
    </message>
    <message>
        <source>sealed under a passphrase</source>
        <translation>zapečetěn heslovou frází</translation>
    </message>
    <message>
        <source>encrypted under a passphrase</source>
        <translation>zašifrován heslovou frází</translation>
    </message>
    <message>
        <source>without a passphrase</source>
        <translation>bez heslové fráze</translation>
    </message>
    <message>
        <source>The bookmark file %1 was %2 when this console last used it, but it is now %3. Someone may have put another file in its place, with servers of their choosing.

Open it only if you made this change yourself.</source>
        <translation>Soubor záložek %1 byl %2, když jej tato konzole naposledy použila, ale nyní je %3. Někdo jej mohl nahradit jiným souborem se servery podle svého výběru.

Otevřete jej, jen pokud jste tuto změnu provedli sami.</translation>
    </message>
    <message>
        <source>Another console saved the bookmark file %1 %2 since this one read it. Enter its passphrase to save your changes together with theirs.</source>
        <translation>Jiná konzole uložila soubor záložek %1 poté, co jej tato konzole načetla, a nyní je %2. Zadejte jeho heslovou frázi, aby se vaše změny uložily spolu s jejími.</translation>
    </message>
    <message>
        <source>Another console saved the bookmark file %1 since this one read it, and changed some of the same bookmarks as you did here:

%2

Their other changes and yours are both kept. Which version of these should stay?</source>
        <translation>Jiná konzole uložila soubor záložek %1 poté, co jej tato konzole načetla, a změnila některé ze záložek, které jste změnili i zde:

%2

Její ostatní změny i ty vaše zůstanou zachovány. Která verze těchto záložek má zůstat?</translation>
    </message>
    <message>
        <source>The bookmark file %1 was changed by another program since this console read it, and the console cannot bring the changes together with yours%2.

Save anyway moves that file to %3 and saves the bookmarks shown now in its place.</source>
        <translation>Soubor záložek %1 od chvíle, kdy jej tato konzole načetla, změnil jiný program a konzole nedokáže jeho změny sloučit s vašimi%2.

Volba Přesto uložit tento soubor přesune do %3 a na jeho místo uloží nyní zobrazené záložky.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read.</source>
        <translation>Zálohu %1 nelze přečíst.</translation>
    </message>
    <message>
        <source>A bookmark file %1 has appeared meanwhile; the backup was left as it is.</source>
        <translation>Mezitím se objevil soubor záložek %1; záloha zůstala beze změny.</translation>
    </message>
    <message>
        <source>There is not enough memory to derive the key of the bookmark file.</source>
        <translation>Není dost paměti na odvození klíče souboru záložek.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was written by a newer version of the console, in a form this version cannot read.</source>
        <translation>Soubor záložek %1 zapsala novější verze konzole ve formě, kterou tato verze neumí přečíst.</translation>
    </message>
    <message>
        <source>The bookmark file %1 asks for more work to unlock than the console allows (%2 passes over %3 MiB), so it was not opened.</source>
        <translation>Soubor záložek %1 vyžaduje k odemčení víc práce, než konzole dovolí (%2 průchodů přes %3 MiB), a proto nebyl otevřen.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be opened: %2.</source>
        <translation>Soubor záložek %1 nelze otevřít: %2.</translation>
    </message>
    <message>
        <source>The file was left as it is.</source>
        <translation>Soubor zůstal beze změny.</translation>
    </message>
    <message>
        <source>wrong passphrase or damaged file</source>
        <translation>chybné heslo nebo poškozený soubor</translation>
    </message>
</context>
<context>
    <name>BookmarkSaving</name>
    <message>
        <source>Keep the version of this console</source>
        <translation>Ponechat verzi této konzole</translation>
    </message>
    <message>
        <source>Keep the other console&apos;s</source>
        <translation>Ponechat verzi druhé konzole</translation>
    </message>
    <message>
        <source>These copies of the bookmark file, kept when it was found damaged, are not protected by the new passphrase:

%1

Remove them?</source>
        <translation>Tyto kopie souboru záložek, uchované při zjištění jeho poškození, nejsou chráněny novou heslovou frází:

%1

Odstranit je?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Ponechat je</translation>
    </message>
    <message>
        <source>The bookmark file %1 is missing, but its backup %2 is there.

Restore the bookmarks from the backup?</source>
        <translation>Soubor záložek %1 chybí, ale jeho záloha %2 existuje.

Obnovit záložky ze zálohy?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Start without bookmarks</source>
        <translation>Spustit bez záložek</translation>
    </message>
    <message>
        <source>If you open it, the passphrase kept in the desktop keyring seals it again at the next save.</source>
        <translation>Pokud jej otevřete, heslová fráze uložená v klíčence pracovního prostředí jej při příštím uložení znovu zapečetí.</translation>
    </message>
    <message>
        <source>Open it anyway</source>
        <translation>Přesto otevřít</translation>
    </message>
    <message>
        <source>Leave it closed</source>
        <translation>Neotevírat</translation>
    </message>
</context>
<context>
    <name>Bookmarks</name>
    <message>
        <source>Bookmarks toolbar</source>
        <translation>Panel záložek</translation>
    </message>
    <message>
        <source>Bookmarks menu</source>
        <translation>Nabídka záložek</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Neznámá aplikace</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Upravit</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Odstranit</translation>
    </message>
    <message>
        <source>New &amp;item</source>
        <translation>Nová zá&amp;ložka</translation>
    </message>
    <message>
        <source>New &amp;folder</source>
        <translation>&amp;Nová složka</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Na&amp;horu</translation>
    </message>
    <message>
        <source>D&amp;own</source>
        <translation>&amp;Dolů</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Vyjmou&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Vložit</translation>
    </message>
    <message>
        <source>New connection</source>
        <translation>Nové připojení</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>The folder is not empty</source>
        <translation>Složka není prázdná</translation>
    </message>
    <message>
        <source>Filter by name, host, user or folder</source>
        <translation>Filtrovat podle názvu, hostitele, uživatele nebo složky</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Shody: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Tovan Administration Console</source>
        <translation>Administrační konzole Tovan</translation>
    </message>
    <message>
        <source>Server Administration</source>
        <translation>Správa serverů</translation>
    </message>
    <message>
        <source>Connect to server applications on this computer or a remote host and administer them</source>
        <translation>Připojení k serverovým aplikacím na tomto počítači nebo na vzdáleném hostiteli a jejich správa</translation>
    </message>
    <message>
        <source>administration;server;remote;console;plug-in;</source>
        <translation>správa;server;vzdálený;konzole;zásuvný modul;</translation>
    </message>
    <message>
        <source>Administer server applications through their plug-ins</source>
        <translation>Správa serverových aplikací pomocí jejich zásuvných modulů</translation>
    </message>
    <message>
        <source>The Tovan Administration Console connects to a server application on this computer or on a remote host, reads the server&apos;s greeting and hands the connection to the administration plug-in made for that application and version. The plug-in&apos;s windows open in the console&apos;s workspace.</source>
        <translation>Administrační konzole Tovan se připojí k serverové aplikaci na tomto počítači nebo na vzdáleném hostiteli, přečte úvodní zprávu serveru a předá spojení zásuvnému modulu pro správu, který je určen pro danou aplikaci a verzi. Okna zásuvného modulu se otevírají v pracovní ploše konzole.</translation>
    </message>
    <message>
        <source>Connect by host, user and password, from the connection history or from a bookmark</source>
        <translation>Připojení podle hostitele, uživatele a hesla, z historie připojení nebo ze záložky</translation>
    </message>
    <message>
        <source>Bookmarks in menus and on a toolbar, optionally encrypted under a passphrase</source>
        <translation>Záložky v nabídkách a na panelu nástrojů, volitelně šifrované heslovou frází</translation>
    </message>
    <message>
        <source>Several connections side by side, tiled or cascaded in one workspace</source>
        <translation>Několik připojení vedle sebe, v jedné pracovní ploše dlaždicově nebo kaskádovitě</translation>
    </message>
    <message>
        <source>Plug-in modules found beside the program, each with its own translation and help</source>
        <translation>Zásuvné moduly nalezené vedle programu, každý s vlastním překladem a nápovědou</translation>
    </message>
    <message>
        <source>A demo server and its plug-in to try the console with</source>
        <translation>Ukázkový server a jeho zásuvný modul pro vyzkoušení konzole</translation>
    </message>
    <message>
        <source>The main window with a demo server session</source>
        <translation>Hlavní okno s relací ukázkového serveru</translation>
    </message>
    <message>
        <source>The connect dialog</source>
        <translation>Dialog připojení</translation>
    </message>
    <message>
        <source>The bookmark manager</source>
        <translation>Správce záložek</translation>
    </message>
</context>
<context>
    <name>DesktopKeyring</name>
    <message>
        <source>The desktop keyring did not answer.</source>
        <translation>Klíčenka pracovního prostředí neodpověděla.</translation>
    </message>
    <message>
        <source>No desktop session bus is running.</source>
        <translation>Neběží žádná sběrnice relace pracovního prostředí.</translation>
    </message>
    <message>
        <source>No desktop keyring service is running.</source>
        <translation>Neběží žádná služba klíčenky pracovního prostředí.</translation>
    </message>
    <message>
        <source>The desktop keyring is locked, so the passphrase it may keep cannot be used.</source>
        <translation>Klíčenka pracovního prostředí je zamčená, takže heslovou frázi, kterou v ní možná máte uloženou, nelze použít.</translation>
    </message>
    <message>
        <source>The desktop keyring could not be reached: %1</source>
        <translation>Ke klíčence pracovního prostředí se nepodařilo připojit: %1</translation>
    </message>
    <message>
        <source>The passphrase the desktop keyring keeps no longer opens the bookmark file.</source>
        <translation>Heslová fráze uložená v klíčence pracovního prostředí už soubor záložek neotevře.</translation>
    </message>
    <message>
        <source>The desktop keyring is locked, so whether it keeps the passphrase is not known.</source>
        <translation>Klíčenka pracovního prostředí je zamčená, proto není známo, zda heslovou frázi uchovává.</translation>
    </message>
</context>
<context>
    <name>EnterPassword</name>
    <message>
        <source>Incorrect password</source>
        <translation>Nesprávná heslová fráze</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Stránka nápovědy</translation>
    </message>
</context>
<context>
    <name>MenuFit</name>
    <message>
        <source>More...</source>
        <translation>Další...</translation>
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
        <translation>Seznam zásuvných modulů</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>ID aplikace</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Knihovna</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Důvod</translation>
    </message>
    <message>
        <source>&amp;Modules:</source>
        <translation>&amp;Moduly:</translation>
    </message>
    <message>
        <source>Details of the selected modules</source>
        <translation>Podrobnosti o vybraných modulech</translation>
    </message>
    <message>
        <source>&amp;Details:</source>
        <translation>&amp;Podrobnosti:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Kopírovat podrobnosti</translation>
    </message>
    <message>
        <source>Copies the details of the selected modules as plain text (%1)</source>
        <translation>Zkopíruje podrobnosti o vybraných modulech jako prostý text (%1)</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>%1.%2 (build %3)</source>
        <translation>%1.%2 (sestavení %3)</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Odmítnut</translation>
    </message>
    <message>
        <source>Loaded, one session</source>
        <translation>Načten, jedna relace</translation>
    </message>
    <message numerus="yes">
        <source>Loaded, %n sessions</source>
        <translation>
            <numerusform>Načten, %n relace</numerusform>
            <numerusform>Načten, %n relace</numerusform>
            <numerusform>Načten, %n relací</numerusform>
        </translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Načten</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registrován</translation>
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
        <translation>Důvod: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Název: %1</translation>
    </message>
    <message>
        <source>Application ID: %1</source>
        <translation>ID aplikace: %1</translation>
    </message>
    <message>
        <source>Library version: %1</source>
        <translation>Verze knihovny: %1</translation>
    </message>
    <message>
        <source>read from its metadata record</source>
        <translation>přečtena ze záznamu metadat modulu</translation>
    </message>
    <message>
        <source>from its init function, run in a separate process</source>
        <translation>z jeho inicializační funkce spuštěné v samostatném procesu</translation>
    </message>
    <message>
        <source>remembered from an earlier start</source>
        <translation>zapamatována z dřívějšího spuštění</translation>
    </message>
    <message>
        <source>none, the module was refused before any was read</source>
        <translation>žádná, modul byl odmítnut dříve, než byla přečtena</translation>
    </message>
    <message>
        <source>Metadata: %1</source>
        <translation>Metadata: %1</translation>
    </message>
    <message>
        <source>No plug-in module was found in the program folder.</source>
        <translation>Ve složce programu nebyl nalezen žádný zásuvný modul.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Verze: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tovan Administration Console</source>
        <translation>Administrační konzole Tovan</translation>
    </message>
    <message>
        <source>No appropriate administration plugin found.
Server requires major version %1, minor version %2, and Vextor version %3.</source>
        <translation>Nebyl nalezen vhodný administrační zásuvný modul.
Server vyžaduje hlavní verzi %1, vedlejší verzi %2 a verzi Vextor %3.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered wrong host name or IP address of server application
- failure along the network path to the server application
- IP traffic is blocked along the network path to the server application</source>
        <translation>Možné příčiny:
- zadali jste nesprávný název hostitele nebo IP adresu serverové aplikace
- porucha na síťové cestě k serverové aplikaci
- provoz IP je na síťové cestě k serverové aplikaci blokován</translation>
    </message>
    <message>
        <source>Server uses different library version.</source>
        <translation>Server používá jinou verzi knihovny.</translation>
    </message>
    <message>
        <source>Possible reasons:
- version of your client doesn&apos;t match to the version of the server</source>
        <translation>Možné příčiny:
- verze vašeho klienta neodpovídá verzi serveru</translation>
    </message>
    <message>
        <source>Too many connections.</source>
        <translation>Příliš mnoho připojení.</translation>
    </message>
    <message>
        <source>Possible reasons:
- too many clients connected to the server, wait for a while and try again</source>
        <translation>Možné příčiny:
- k serveru je připojeno příliš mnoho klientů, chvíli počkejte a zkuste to znovu</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Ověření se nezdařilo.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered wrong username or password
- you don&apos;t have permission to connect the server application</source>
        <translation>Možné příčiny:
- zadali jste nesprávné uživatelské jméno nebo heslo
- nemáte oprávnění k připojení k serverové aplikaci</translation>
    </message>
    <message>
        <source>Connection was refused.</source>
        <translation>Připojení bylo odmítnuto.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered wrong host name or IP address of server application
- server application is not running on specified host machine
- server application does not allow connection over the network
- IP traffic is blocked along the network path to the server application</source>
        <translation>Možné příčiny:
- zadali jste nesprávný název hostitele nebo IP adresu serverové aplikace
- serverová aplikace na zadaném hostiteli neběží
- serverová aplikace nepovoluje připojení přes síť
- provoz IP je na síťové cestě k serverové aplikaci blokován</translation>
    </message>
    <message>
        <source>Connection has failed with error code %1.</source>
        <translation>Připojení se nezdařilo, kód chyby %1.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Server neodpověděl včas.</translation>
    </message>
    <message>
        <source>Possible reasons:
- the program on that port is not the server application
- the server application is busy or does not respond
- a firewall drops the traffic without refusing it
- the network path to the server application is very slow</source>
        <translation>Možné příčiny:
- program na tomto portu není serverová aplikace
- serverová aplikace je zaneprázdněná nebo neodpovídá
- firewall zahazuje provoz, aniž by jej odmítl
- síťová cesta k serverové aplikaci je velmi pomalá</translation>
    </message>
    <message>
        <source>The host name could not be found.</source>
        <translation>Název hostitele nebyl nalezen.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered a wrong host name
- the name server cannot be reached from this computer</source>
        <translation>Možné příčiny:
- zadali jste chybný název hostitele
- jmenný server není z tohoto počítače dostupný</translation>
    </message>
    <message>
        <source>Possible reasons:
- this computer has run out of network connections or open files; close some sessions or programs and try again</source>
        <translation>Možné příčiny:
- tomuto počítači došla síťová připojení nebo otevřené soubory; zavřete některé relace nebo programy a zkuste to znovu</translation>
    </message>
    <message>
        <source>the attempt was interrupted</source>
        <translation>pokus byl přerušen</translation>
    </message>
    <message>
        <source>bad socket descriptor</source>
        <translation>neplatný deskriptor soketu</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>přístup odepřen</translation>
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
        <translation>příliš mnoho otevřených souborů</translation>
    </message>
    <message>
        <source>address family not supported</source>
        <translation>rodina adres není podporována</translation>
    </message>
    <message>
        <source>address already in use</source>
        <translation>adresa je již používána</translation>
    </message>
    <message>
        <source>address not available</source>
        <translation>adresa není k dispozici</translation>
    </message>
    <message>
        <source>the network is down</source>
        <translation>síť je mimo provoz</translation>
    </message>
    <message>
        <source>the network is unreachable</source>
        <translation>síť je nedostupná</translation>
    </message>
    <message>
        <source>the network dropped the connection</source>
        <translation>síť ukončila spojení</translation>
    </message>
    <message>
        <source>the connection was aborted</source>
        <translation>spojení bylo přerušeno</translation>
    </message>
    <message>
        <source>no buffer space available</source>
        <translation>nedostatek místa ve vyrovnávací paměti</translation>
    </message>
    <message>
        <source>the socket is not connected</source>
        <translation>soket není připojen</translation>
    </message>
    <message>
        <source>the host is down</source>
        <translation>hostitel je mimo provoz</translation>
    </message>
    <message>
        <source>the host is unreachable</source>
        <translation>hostitel je nedostupný</translation>
    </message>
    <message>
        <source>The server closed the connection before its greeting was complete (connection reset, error code %1).</source>
        <translation>Server ukončil spojení dříve, než dokončil úvodní zprávu (spojení resetováno, kód chyby %1).</translation>
    </message>
    <message>
        <source>Possible reasons:
- the program on that port is not the server application
- the server application ended or refused the client while connecting
- a firewall or proxy along the network path cut the connection</source>
        <translation>Možné příčiny:
- program na tomto portu není serverová aplikace
- serverová aplikace se během připojování ukončila nebo klienta odmítla
- firewall nebo proxy na síťové cestě spojení přerušil</translation>
    </message>
    <message>
        <source>Connection has failed: %1 (error code %2).</source>
        <translation>Připojení se nezdařilo: %1 (kód chyby %2).</translation>
    </message>
    <message>
        <source>Failed to connect to the server application at %1:%2.</source>
        <translation>K serverové aplikaci na %1:%2 se nepodařilo připojit.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zpět</translation>
    </message>
</context>
<context>
    <name>QuickConnect</name>
    <message>
        <source>The bookmarks are locked and are not searched.</source>
        <translation>Záložky jsou zamčené a neprohledávají se.</translation>
    </message>
    <message>
        <source>Bookmarks menu</source>
        <translation>Nabídka záložek</translation>
    </message>
    <message>
        <source>Bookmarks toolbar</source>
        <translation>Panel záložek</translation>
    </message>
    <message>
        <source>Plug-in not installed</source>
        <translation>Zásuvný modul není nainstalován</translation>
    </message>
    <message>
        <source>Recent host</source>
        <translation>Nedávný hostitel</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>Otevřená relace</translation>
    </message>
    <message>
        <source>Quick connect</source>
        <translation>Rychlé připojení</translation>
    </message>
    <message>
        <source>Server name, host, user or folder</source>
        <translation>Název serveru, hostitel, uživatel nebo složka</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The application id &quot;%1&quot; given on the command line is not a number.</source>
        <translation>ID aplikace „%1“ zadané na příkazovém řádku není číslo.</translation>
    </message>
</context>
<context>
    <name>StrongProtection</name>
    <message>
        <source>The bookmark file has strong protection. Without it, the file is written in a form that older versions of the console can read and that protects it far less.

Write the bookmark file without strong protection?</source>
        <translation>Soubor záložek má silnou ochranu. Bez ní se soubor zapíše ve formě, kterou umějí číst starší verze konzole a která jej chrání mnohem méně.

Zapsat soubor záložek bez silné ochrany?</translation>
    </message>
    <message>
        <source>&amp;Remove strong protection</source>
        <translation>Odstranit &amp;silnou ochranu</translation>
    </message>
</context>
<context>
    <name>TDlgAbout</name>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Installed plugins</source>
        <translation>Nainstalované zásuvné moduly</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Plugin version</source>
        <translation>Verze modulu</translation>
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
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>Lists every plug-in module file and why a module was refused</source>
        <translation>Zobrazí všechny soubory zásuvných modulů a důvod, proč byl některý modul odmítnut</translation>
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
        <translation>Připojit k serveru</translation>
    </message>
    <message>
        <source>Server Application to manage:</source>
        <translation>Spravovaná serverová aplikace:</translation>
    </message>
    <message>
        <source>Server Application is running on :</source>
        <translation>Serverová aplikace běží na:</translation>
    </message>
    <message>
        <source>This computer (local)</source>
        <translation>Tomto počítači (místně)</translation>
    </message>
    <message>
        <source>Remote computer (DNS name or IP address)</source>
        <translation>Vzdáleném počítači (název DNS nebo IP adresa)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hostitel:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Co&amp;nnect</source>
        <translation>&amp;Připojit</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Storno</translation>
    </message>
    <message>
        <source>Enter the name or IP address of the remote computer.</source>
        <translation>Zadejte název nebo IP adresu vzdáleného počítače.</translation>
    </message>
</context>
<context>
    <name>TDlgFailed</name>
    <message>
        <source>Tovan Administration Console</source>
        <translation>Administrační konzole Tovan</translation>
    </message>
    <message>
        <source>Failed to connect to the server application.</source>
        <translation>K serverové aplikaci se nepodařilo připojit.</translation>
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
        <translation>Spuštění</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <source>Show connect dialog</source>
        <translation>Zobrazit dialog připojení</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Úvodní obrazovka</translation>
    </message>
    <message>
        <source>Show main splash screen</source>
        <translation>Zobrazit úvodní obrazovku konzole</translation>
    </message>
    <message>
        <source>Show plug-in&apos;s splash screen</source>
        <translation>Zobrazit úvodní obrazovku zásuvného modulu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Preferred Language</source>
        <translation>Upřednostňovaný jazyk</translation>
    </message>
    <message>
        <source>First:</source>
        <translation>První:</translation>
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
        <translation>Slovenština</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Němčina</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francouzština</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruština</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nizozemština</translation>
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
        <translation>&amp;Storno</translation>
    </message>
</context>
<context>
    <name>WndAMain</name>
    <message>
        <source>&amp;Connect...</source>
        <translation>&amp;Připojit...</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Odpojit</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Ukončí aplikaci</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O aplikaci</translation>
    </message>
    <message>
        <source>About this Application</source>
        <translation>Informace o této aplikaci</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Záložky</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Okna</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Akce</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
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
        <translation>&amp;Nastavení</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Možnosti...</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Připraveno.</translation>
    </message>
    <message>
        <source>Connection failed (server application runs old communication library)</source>
        <translation>Připojení se nezdařilo (serverová aplikace používá starou komunikační knihovnu)</translation>
    </message>
    <message>
        <source>No administration plugin module loaded</source>
        <translation>Není načten žádný administrační zásuvný modul</translation>
    </message>
    <message>
        <source>&amp;Manage bookmarks...</source>
        <translation>&amp;Spravovat záložky...</translation>
    </message>
    <message>
        <source>No administration plugin module loaded!</source>
        <translation>Není načten žádný administrační zásuvný modul!</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Neznámá aplikace</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Uspořádat do &amp;kaskády</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>Uspořádat &amp;vedle sebe</translation>
    </message>
    <message>
        <source>&amp;Windows...</source>
        <translation>&amp;Okna...</translation>
    </message>
    <message>
        <source>Changes in language settings require restart of Administration Console.</source>
        <translation>Změny nastavení jazyka se projeví až po restartu administrační konzole.</translation>
    </message>
    <message>
        <source>%1.%2 (build %3)</source>
        <translation>%1.%2 (sestavení %3)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2</source>
        <translation>Copyright © %1 %2</translation>
    </message>
    <message>
        <source>the Tovan developers</source>
        <translation>vývojáři Tovan</translation>
    </message>
    <message>
        <source>Bookmark file not found</source>
        <translation>Soubor záložek nebyl nalezen</translation>
    </message>
    <message>
        <source>Bad bookmark file</source>
        <translation>Neplatný soubor záložek</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Heslové fráze se neshodují!</translation>
    </message>
    <message>
        <source>The bookmarks were not saved.

%1</source>
        <translation>Záložky nebyly uloženy.

%1</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>bez názvu</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>selhalo</translation>
    </message>
    <message>
        <source>No administration plugin for the application id %1 is installed.</source>
        <translation>Pro ID aplikace %1 není nainstalován žádný administrační zásuvný modul.</translation>
    </message>
    <message>
        <source>The administration plugin &quot;%1&quot; could not be started: its module is missing, damaged or not a plugin for this console.</source>
        <translation>Administrační zásuvný modul „%1“ nelze spustit: jeho soubor chybí, je poškozený nebo není zásuvným modulem pro tuto konzoli.</translation>
    </message>
    <message>
        <source>&amp;Quick connect...</source>
        <translation>&amp;Rychlé připojení...</translation>
    </message>
    <message>
        <source>Find a server by typing and connect to it</source>
        <translation>Najít server psaním a připojit se k němu</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>a %n další</numerusform>
            <numerusform>a %n další</numerusform>
            <numerusform>a %n dalších</numerusform>
        </translation>
    </message>
    <message>
        <source>An encrypted bookmark file holds shorter texts. These bookmarks will be shortened to fit:

%1

Set the passphrase and shorten them?</source>
        <translation>Zašifrovaný soubor záložek pojme kratší texty. Tyto záložky budou zkráceny, aby se vešly:

%1

Nastavit heslo a zkrátit je?</translation>
    </message>
    <message>
        <source>Shorten and encrypt</source>
        <translation>Zkrátit a zašifrovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Přesto uložit</translation>
    </message>
    <message>
        <source>The passphrase could not be kept in the desktop keyring.

%1</source>
        <translation>Heslo se nepodařilo uložit do klíčenky pracovního prostředí.

%1</translation>
    </message>
    <message>
        <source>The passphrase could not be removed from the desktop keyring.

%1</source>
        <translation>Heslo se nepodařilo odstranit z klíčenky pracovního prostředí.

%1</translation>
    </message>
    <message>
        <source>&amp;Plug-ins...</source>
        <translation>Zásuvné &amp;moduly...</translation>
    </message>
    <message>
        <source>Lists every plug-in module file and why a module was refused</source>
        <translation>Zobrazí všechny soubory zásuvných modulů a důvod, proč byl některý modul odmítnut</translation>
    </message>
    <message>
        <source>One plug-in module was refused: see Help &gt; Plug-ins.</source>
        <translation>Jeden zásuvný modul byl odmítnut: viz Nápověda &gt; Zásuvné moduly.</translation>
    </message>
    <message numerus="yes">
        <source>%n plug-in modules were refused: see Help &gt; Plug-ins.</source>
        <translation>
            <numerusform>%n zásuvný modul byl odmítnut: viz Nápověda &gt; Zásuvné moduly.</numerusform>
            <numerusform>%n zásuvné moduly byly odmítnuty: viz Nápověda &gt; Zásuvné moduly.</numerusform>
            <numerusform>%n zásuvných modulů bylo odmítnuto: viz Nápověda &gt; Zásuvné moduly.</numerusform>
        </translation>
    </message>
    <message>
        <source>Connecting to %1:%2...</source>
        <translation>Připojování k %1:%2...</translation>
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
        <translation>&amp;Přerušit</translation>
    </message>
</context>
<context>
    <name>dlgwindows</name>
    <message>
        <source>Windows</source>
        <translation>Okna</translation>
    </message>
    <message>
        <source>Opened windows</source>
        <translation>Otevřená okna</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>&amp;Aktivovat</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close window</source>
        <translation>&amp;Zavřít okno</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>Uspořádat &amp;vedle sebe</translation>
    </message>
    <message>
        <source>Ca&amp;scade</source>
        <translation>Uspořádat do &amp;kaskády</translation>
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
        <translation>Název:</translation>
    </message>
    <message>
        <source>New connection</source>
        <translation>Nové připojení</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>Server application to manage:</source>
        <translation>Spravovaná serverová aplikace:</translation>
    </message>
    <message>
        <source>Server Application is running on :</source>
        <translation>Serverová aplikace běží na:</translation>
    </message>
    <message>
        <source>This computer (local)</source>
        <translation>Tomto počítači (místně)</translation>
    </message>
    <message>
        <source>Remote computer (DNS name or IP address)</source>
        <translation>Vzdáleném počítači (název DNS nebo IP adresa)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hostitel:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Uložit heslo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Storno</translation>
    </message>
</context>
<context>
    <name>editdlg</name>
    <message>
        <source>Folder name</source>
        <translation>Název složky</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Název složky:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Storno</translation>
    </message>
</context>
<context>
    <name>encryptdlg</name>
    <message>
        <source>Encrypt bookmarks</source>
        <translation>Šifrování záložek</translation>
    </message>
    <message>
        <source>To protect bookmarks from unauthorized use, it is recommended that you set a passphrase, which will be used to encrypt bookmark file. If you set blank passphrase, bookmarks will be not encrypted.</source>
        <translation>Abyste záložky ochránili před neoprávněným použitím, doporučujeme nastavit heslovou frázi, kterou bude soubor záložek zašifrován. Pokud heslovou frázi ponecháte prázdnou, záložky nebudou šifrovány.</translation>
    </message>
    <message>
        <source>Enter passphrase:</source>
        <translation>Zadejte heslovou frázi:</translation>
    </message>
    <message>
        <source>Verify passphrase:</source>
        <translation>Potvrďte heslovou frázi:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Storno</translation>
    </message>
    <message>
        <source>Strong protection (not readable by older versions of the console)</source>
        <translation>Silná ochrana (starší verze konzole ji nepřečtou)</translation>
    </message>
    <message>
        <source>Remember the passphrase in the desktop keyring</source>
        <translation>Zapamatovat heslo v klíčence pracovního prostředí</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Síla:</translation>
    </message>
    <message>
        <source>Passphrase strength</source>
        <translation>Síla heslové fráze</translation>
    </message>
    <message>
        <source>Untick it only for older consoles that must read the file: the older form protects it far less.</source>
        <translation>Zrušte zaškrtnutí jen kvůli starším konzolím, které musí soubor číst: starší forma jej chrání mnohem méně.</translation>
    </message>
    <message>
        <source>very weak</source>
        <translation>velmi slabá</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>slabá</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>přijatelná</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>silná</translation>
    </message>
    <message>
        <source>very strong</source>
        <translation>velmi silná</translation>
    </message>
    <message>
        <source>fewer than a thousand guesses</source>
        <translation>méně než tisíc pokusů</translation>
    </message>
    <message>
        <source>about %1 guesses</source>
        <translation>přibližně %1 pokusů</translation>
    </message>
    <message>
        <source>%1 Left unticked, the box leaves the keyring as it is.</source>
        <translation>%1 Pokud políčko nezaškrtnete, klíčenka zůstane beze změny.</translation>
    </message>
    <message>
        <source>This passphrase is weak: it could be found in %1.

Use it anyway?</source>
        <translation>Tato heslová fráze je slabá: k jejímu uhodnutí stačí %1.

Přesto ji použít?</translation>
    </message>
    <message>
        <source>&amp;Use it anyway</source>
        <translation>Přesto &amp;použít</translation>
    </message>
    <message>
        <source>&amp;Choose another</source>
        <translation>&amp;Zvolit jinou</translation>
    </message>
    <message>
        <source>No passphrase: not encrypted.</source>
        <translation>Bez heslové fráze: nešifrováno.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, about 10 to the power of %2 guesses</source>
        <translation>%1, přibližně 10 na %2 pokusů</translation>
    </message>
    <message>
        <source>Strength: %1</source>
        <translation>Síla: %1</translation>
    </message>
</context>
<context>
    <name>passwdedt</name>
    <message>
        <source>Passphrase</source>
        <translation>Heslová fráze</translation>
    </message>
    <message>
        <source>Enter passphrase for your bookmark file:</source>
        <translation>Zadejte heslovou frázi k souboru záložek:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Storno</translation>
    </message>
</context>
<context>
    <name>tbookmark</name>
    <message>
        <source>Manage bookmarks</source>
        <translation>Správa záložek</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hostitel</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>New &amp;item</source>
        <translation>Nová zá&amp;ložka</translation>
    </message>
    <message>
        <source>New &amp;folder</source>
        <translation>&amp;Nová složka</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Upravit</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Odstranit</translation>
    </message>
    <message>
        <source>E&amp;ncrypt</source>
        <translation>Š&amp;ifrovat</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
</context>
</TS>
