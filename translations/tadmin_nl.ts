<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>BookmarkFile</name>
    <message>
        <source>Writing the bookmark file failed.</source>
        <translation>Het bladwijzerbestand kon niet worden geschreven.</translation>
    </message>
    <message numerus="yes">
        <source>The bookmark file %1 is damaged: %n lines could not be read, so some bookmarks may be missing.</source>
        <translation>
            <numerusform>Het bladwijzerbestand %1 is beschadigd: %n regel kon niet worden gelezen, waardoor er mogelijk bladwijzers ontbreken.</numerusform>
            <numerusform>Het bladwijzerbestand %1 is beschadigd: %n regels konden niet worden gelezen, waardoor er mogelijk bladwijzers ontbreken.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file as it was has been kept as %1.</source>
        <translation>Het bestand is in zijn oorspronkelijke staat bewaard als %1.</translation>
    </message>
    <message>
        <source>A copy of the bookmark file could not be kept as %1 (%2), so the file was left as it is.</source>
        <translation>Er kon geen kopie van het bladwijzerbestand worden bewaard als %1 (%2), dus het bestand is ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Het bestand is te groot.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: one line could not be read, so some bookmarks may be missing.</source>
        <translation>Het bladwijzerbestand %1 is beschadigd: één regel kon niet worden gelezen, waardoor er mogelijk bladwijzers ontbreken.</translation>
    </message>
    <message>
        <source>there is a folder in its place.</source>
        <translation>op die plek staat een map.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB.</source>
        <translation>het is groter dan %1 MB.</translation>
    </message>
    <message>
        <source>The bookmark file would take %1 MB, more than the %2 MB the console reads back, so it was left as it is.</source>
        <translation>Het bladwijzerbestand zou %1 MB beslaan, meer dan de %2 MB die de console kan teruglezen. Het is daarom ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be moved to %2 (%3), so it was left as it is.</source>
        <translation>Het bladwijzerbestand %1 kon niet naar %2 worden verplaatst (%3). Het is daarom ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>The backup %1 keeps the bookmarks in their earlier form: it could be neither replaced nor removed (%2). Remove it yourself.</source>
        <translation>De reservekopie %1 bevat de bladwijzers nog in hun eerdere vorm: ze kon niet worden vervangen of verwijderd (%2). Verwijder ze zelf.</translation>
    </message>
    <message>
        <source>The bookmark file %1 cannot be read: %2</source>
        <translation>Het bladwijzerbestand %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The console asks before it saves bookmarks in its place.</source>
        <translation>De console vraagt het eerst voordat ze bladwijzers in de plaats ervan opslaat.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be read whole when the console started.

Save anyway moves it to %2 and saves the bookmarks shown now in its place.</source>
        <translation>Het bladwijzerbestand %1 kon bij het starten van de console niet volledig worden gelezen.

Toch opslaan verplaatst het naar %2 en slaat in de plaats ervan de bladwijzers op die nu getoond worden.</translation>
    </message>
    <message>
        <source>A copy of it could not be kept (%1).</source>
        <translation>Er kon geen kopie van worden bewaard (%1).</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: its first line is missing, so its encrypted bookmarks cannot be read. The console leaves it as it is.</source>
        <translation>Het bladwijzerbestand %1 is beschadigd: de eerste regel ontbreekt, waardoor de versleutelde bladwijzers niet gelezen kunnen worden. De console laat het ongewijzigd.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was damaged when the console read it, so some bookmarks may be missing. The file as it was is kept as %2.

Save the bookmarks shown now in its place?</source>
        <translation>Het bladwijzerbestand %1 was beschadigd toen de console het las, dus er kunnen bladwijzers ontbreken. Het bestand zoals het was is bewaard als %2.

De bladwijzers die nu getoond worden in de plaats ervan opslaan?</translation>
    </message>
    <message>
        <source>The bookmark file %1 cannot be read.</source>
        <translation>Het bladwijzerbestand %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist.</source>
        <translation>%1 is een koppeling naar %2, maar dat bestaat niet.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is not a file of yours, so the console neither reads nor writes it.</source>
        <translation>%1 is een koppeling naar %2, maar dat is geen bestand van u, dus de console leest het niet en schrijft er niet naar.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used (%2).</source>
        <translation>Het vergrendelingsbestand %1 kan niet worden gebruikt (%2).</translation>
    </message>
    <message>
        <source>Another console has been saving the bookmark file %1 for a while. Try again in a moment.</source>
        <translation>Een andere console is al een tijdje bezig het bladwijzerbestand %1 op te slaan. Probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>De map %1 kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>it is not a plain file (a pipe, a device or a socket is in its place).</source>
        <translation>het is geen gewoon bestand (op die plek staat een pipe, een apparaat of een socket).</translation>
    </message>
    <message>
        <source>The bookmark file %1 is in a weaker form than it was.

Save anyway moves it to %2 and saves the bookmarks shown now in its place.</source>
        <translation>Het bladwijzerbestand %1 staat in een zwakkere vorm dan voorheen.

Toch opslaan verplaatst het naar %2 en slaat in de plaats ervan de bladwijzers op die nu getoond worden.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was %2, and this save would write it %3, a weaker form.

Save it in the weaker form anyway?</source>
        <translation>Het bladwijzerbestand %1 was %2, maar bij deze keer opslaan zou het %3 worden geschreven, een zwakkere vorm.

Toch in de zwakkere vorm opslaan?</translation>
    </message>
    <message>
        <source>Some texts are longer than a line of the bookmark file can hold and would be shortened:

%1

Save them shortened?</source>
        <translation>Sommige teksten zijn langer dan een regel van het bladwijzerbestand kan bevatten en zouden worden ingekort:

%1

Ingekort opslaan?</translation>
    </message>
    <message>
        <source>The console could not note how the bookmark file is protected (%1).</source>
        <translation>De console kon niet vastleggen hoe het bladwijzerbestand beveiligd is (%1).</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>sealed under a passphrase</source>
        <translation>verzegeld met een wachtwoordzin</translation>
    </message>
    <message>
        <source>encrypted under a passphrase</source>
        <translation>versleuteld met een wachtwoordzin</translation>
    </message>
    <message>
        <source>without a passphrase</source>
        <translation>zonder wachtwoordzin</translation>
    </message>
    <message>
        <source>The bookmark file %1 was %2 when this console last used it, but it is now %3. Someone may have put another file in its place, with servers of their choosing.

Open it only if you made this change yourself.</source>
        <translation>Het bladwijzerbestand %1 was %2 toen deze console het voor het laatst gebruikte, maar is nu %3. Iemand kan er een ander bestand voor in de plaats hebben gezet, met servers naar eigen keuze.

Open het alleen als u deze wijziging zelf hebt aangebracht.</translation>
    </message>
    <message>
        <source>Another console saved the bookmark file %1 %2 since this one read it. Enter its passphrase to save your changes together with theirs.</source>
        <translation>Een andere console heeft het bladwijzerbestand %1 %2 opgeslagen sinds deze console het las. Voer de wachtwoordzin ervan in om uw wijzigingen samen met die van de andere console op te slaan.</translation>
    </message>
    <message>
        <source>Another console saved the bookmark file %1 since this one read it, and changed some of the same bookmarks as you did here:

%2

Their other changes and yours are both kept. Which version of these should stay?</source>
        <translation>Een andere console heeft het bladwijzerbestand %1 opgeslagen sinds deze console het las, en heeft enkele van dezelfde bladwijzers gewijzigd als u hier:

%2

De overige wijzigingen van de andere console en die van u blijven allebei behouden. Welke versie van deze bladwijzers moet blijven?</translation>
    </message>
    <message>
        <source>The bookmark file %1 was changed by another program since this console read it, and the console cannot bring the changes together with yours%2.

Save anyway moves that file to %3 and saves the bookmarks shown now in its place.</source>
        <translation>Het bladwijzerbestand %1 is door een ander programma gewijzigd sinds deze console het las, en de console kan die wijzigingen niet samenvoegen met die van u%2.

Toch opslaan verplaatst dat bestand naar %3 en slaat in de plaats ervan de bladwijzers op die nu getoond worden.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read.</source>
        <translation>De reservekopie %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>A bookmark file %1 has appeared meanwhile; the backup was left as it is.</source>
        <translation>Intussen is er een bladwijzerbestand %1 verschenen; de reservekopie is ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>There is not enough memory to derive the key of the bookmark file.</source>
        <translation>Er is niet genoeg geheugen om de sleutel van het bladwijzerbestand af te leiden.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was written by a newer version of the console, in a form this version cannot read.</source>
        <translation>Het bladwijzerbestand %1 is geschreven door een nieuwere versie van de console, in een vorm die deze versie niet kan lezen.</translation>
    </message>
    <message>
        <source>The bookmark file %1 asks for more work to unlock than the console allows (%2 passes over %3 MiB), so it was not opened.</source>
        <translation>Het bladwijzerbestand %1 vraagt meer werk om te ontgrendelen dan de console toestaat (%2 doorgangen over %3 MiB) en is daarom niet geopend.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be opened: %2.</source>
        <translation>Het bladwijzerbestand %1 kon niet worden geopend: %2.</translation>
    </message>
    <message>
        <source>The file was left as it is.</source>
        <translation>Het bestand is gelaten zoals het was.</translation>
    </message>
    <message>
        <source>wrong passphrase or damaged file</source>
        <translation>verkeerde wachtwoordzin of beschadigd bestand</translation>
    </message>
</context>
<context>
    <name>BookmarkSaving</name>
    <message>
        <source>Keep the version of this console</source>
        <translation>De versie van deze console behouden</translation>
    </message>
    <message>
        <source>Keep the other console&apos;s</source>
        <translation>Die van de andere console behouden</translation>
    </message>
    <message>
        <source>These copies of the bookmark file, kept when it was found damaged, are not protected by the new passphrase:

%1

Remove them?</source>
        <translation>Deze kopieën van het bladwijzerbestand, bewaard toen het beschadigd bleek, worden niet beschermd door de nieuwe wachtwoordzin:

%1

Verwijderen?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <source>The bookmark file %1 is missing, but its backup %2 is there.

Restore the bookmarks from the backup?</source>
        <translation>Het bladwijzerbestand %1 ontbreekt, maar de reservekopie %2 is er wel.

De bladwijzers uit de reservekopie herstellen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Start without bookmarks</source>
        <translation>Zonder bladwijzers starten</translation>
    </message>
    <message>
        <source>If you open it, the passphrase kept in the desktop keyring seals it again at the next save.</source>
        <translation>Als u het opent, verzegelt de wachtwoordzin die in de sleutelbos van het bureaublad bewaard wordt het bij de volgende keer opslaan opnieuw.</translation>
    </message>
    <message>
        <source>Open it anyway</source>
        <translation>Toch openen</translation>
    </message>
    <message>
        <source>Leave it closed</source>
        <translation>Niet openen</translation>
    </message>
</context>
<context>
    <name>Bookmarks</name>
    <message>
        <source>Bookmarks toolbar</source>
        <translation>Bladwijzerwerkbalk</translation>
    </message>
    <message>
        <source>Bookmarks menu</source>
        <translation>Bladwijzermenu</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Onbekende toepassing</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Wijzigen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>New &amp;item</source>
        <translation>Nieuwe &amp;bladwijzer</translation>
    </message>
    <message>
        <source>New &amp;folder</source>
        <translation>Nieuwe &amp;map</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Om&amp;hoog</translation>
    </message>
    <message>
        <source>D&amp;own</source>
        <translation>Om&amp;laag</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>New connection</source>
        <translation>Nieuwe verbinding</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>The folder is not empty</source>
        <translation>De map is niet leeg</translation>
    </message>
    <message>
        <source>Filter by name, host, user or folder</source>
        <translation>Filteren op naam, host, gebruiker of map</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Treffers: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Tovan Administration Console</source>
        <translation>Tovan-beheerconsole</translation>
    </message>
    <message>
        <source>Server Administration</source>
        <translation>Serverbeheer</translation>
    </message>
    <message>
        <source>Connect to server applications on this computer or a remote host and administer them</source>
        <translation>Verbinding maken met servertoepassingen op deze computer of een externe host en ze beheren</translation>
    </message>
    <message>
        <source>administration;server;remote;console;plug-in;</source>
        <translation>beheer;server;extern;console;plug-in;</translation>
    </message>
    <message>
        <source>Administer server applications through their plug-ins</source>
        <translation>Servertoepassingen beheren via hun plug-ins</translation>
    </message>
    <message>
        <source>The Tovan Administration Console connects to a server application on this computer or on a remote host, reads the server&apos;s greeting and hands the connection to the administration plug-in made for that application and version. The plug-in&apos;s windows open in the console&apos;s workspace.</source>
        <translation>De Tovan-beheerconsole maakt verbinding met een servertoepassing op deze computer of op een externe host, leest de begroeting van de server en geeft de verbinding door aan de beheerplug-in die voor die toepassing en versie is gemaakt. De vensters van de plug-in openen in de werkruimte van de console.</translation>
    </message>
    <message>
        <source>Connect by host, user and password, from the connection history or from a bookmark</source>
        <translation>Verbinden met host, gebruiker en wachtwoord, vanuit de verbindingsgeschiedenis of vanuit een bladwijzer</translation>
    </message>
    <message>
        <source>Bookmarks in menus and on a toolbar, optionally encrypted under a passphrase</source>
        <translation>Bladwijzers in menu&apos;s en op een werkbalk, desgewenst versleuteld met een wachtzin</translation>
    </message>
    <message>
        <source>Several connections side by side, tiled or cascaded in one workspace</source>
        <translation>Meerdere verbindingen naast elkaar, getegeld of trapsgewijs in één werkruimte</translation>
    </message>
    <message>
        <source>Plug-in modules found beside the program, each with its own translation and help</source>
        <translation>Plug-inmodules die naast het programma worden gevonden, elk met een eigen vertaling en hulp</translation>
    </message>
    <message>
        <source>A demo server and its plug-in to try the console with</source>
        <translation>Een demoserver met zijn plug-in om de console mee uit te proberen</translation>
    </message>
    <message>
        <source>The main window with a demo server session</source>
        <translation>Het hoofdvenster met een sessie van de demoserver</translation>
    </message>
    <message>
        <source>The connect dialog</source>
        <translation>Het verbindingsvenster</translation>
    </message>
    <message>
        <source>The bookmark manager</source>
        <translation>Bladwijzerbeheer</translation>
    </message>
</context>
<context>
    <name>DesktopKeyring</name>
    <message>
        <source>The desktop keyring did not answer.</source>
        <translation>De sleutelbos van het bureaublad antwoordde niet.</translation>
    </message>
    <message>
        <source>No desktop session bus is running.</source>
        <translation>Er draait geen sessiebus van het bureaublad.</translation>
    </message>
    <message>
        <source>No desktop keyring service is running.</source>
        <translation>Er draait geen sleutelbosdienst van het bureaublad.</translation>
    </message>
    <message>
        <source>The desktop keyring is locked, so the passphrase it may keep cannot be used.</source>
        <translation>De sleutelbos van het bureaublad is vergrendeld, dus een wachtwoordzin die er mogelijk in bewaard wordt, kan niet worden gebruikt.</translation>
    </message>
    <message>
        <source>The desktop keyring could not be reached: %1</source>
        <translation>De sleutelbos van het bureaublad was niet bereikbaar: %1</translation>
    </message>
    <message>
        <source>The passphrase the desktop keyring keeps no longer opens the bookmark file.</source>
        <translation>De wachtwoordzin die in de sleutelbos van het bureaublad bewaard wordt, opent het bladwijzerbestand niet meer.</translation>
    </message>
    <message>
        <source>The desktop keyring is locked, so whether it keeps the passphrase is not known.</source>
        <translation>De sleutelbos van het bureaublad is vergrendeld, dus het is niet bekend of de wachtwoordzin erin bewaard wordt.</translation>
    </message>
</context>
<context>
    <name>EnterPassword</name>
    <message>
        <source>Incorrect password</source>
        <translation>Onjuiste wachtwoordzin</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Helppagina</translation>
    </message>
</context>
<context>
    <name>MenuFit</name>
    <message>
        <source>More...</source>
        <translation>Meer...</translation>
    </message>
</context>
<context>
    <name>PluginsDialog</name>
    <message>
        <source>Plug-ins</source>
        <translation>Plug-ins</translation>
    </message>
    <message>
        <source>Plug-in modules</source>
        <translation>Plug-inmodules</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>Toepassings-ID</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotheek</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reden</translation>
    </message>
    <message>
        <source>&amp;Modules:</source>
        <translation>&amp;Modules:</translation>
    </message>
    <message>
        <source>Details of the selected modules</source>
        <translation>Details van de geselecteerde modules</translation>
    </message>
    <message>
        <source>&amp;Details:</source>
        <translation>&amp;Details:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Details kopiëren</translation>
    </message>
    <message>
        <source>Copies the details of the selected modules as plain text (%1)</source>
        <translation>Kopieert de details van de geselecteerde modules als platte tekst (%1)</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1.%2 (build %3)</source>
        <translation>%1.%2 (build %3)</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Geweigerd</translation>
    </message>
    <message>
        <source>Loaded, one session</source>
        <translation>Geladen, één sessie</translation>
    </message>
    <message numerus="yes">
        <source>Loaded, %n sessions</source>
        <translation>
            <numerusform>Geladen, %n sessie</numerusform>
            <numerusform>Geladen, %n sessies</numerusform>
        </translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Geladen</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Geregistreerd</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Pad: %1</translation>
    </message>
    <message>
        <source>State: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Reden: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Naam: %1</translation>
    </message>
    <message>
        <source>Application ID: %1</source>
        <translation>Toepassings-ID: %1</translation>
    </message>
    <message>
        <source>Library version: %1</source>
        <translation>Bibliotheekversie: %1</translation>
    </message>
    <message>
        <source>read from its metadata record</source>
        <translation>gelezen uit het metagegevensrecord van de module</translation>
    </message>
    <message>
        <source>from its init function, run in a separate process</source>
        <translation>van de initialisatiefunctie, uitgevoerd in een apart proces</translation>
    </message>
    <message>
        <source>remembered from an earlier start</source>
        <translation>onthouden van een eerdere start</translation>
    </message>
    <message>
        <source>none, the module was refused before any was read</source>
        <translation>geen, de module is geweigerd voordat ze werden gelezen</translation>
    </message>
    <message>
        <source>Metadata: %1</source>
        <translation>Metagegevens: %1</translation>
    </message>
    <message>
        <source>No plug-in module was found in the program folder.</source>
        <translation>Er is geen plug-inmodule gevonden in de programmamap.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versie: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tovan Administration Console</source>
        <translation>Tovan-beheerconsole</translation>
    </message>
    <message>
        <source>No appropriate administration plugin found.
Server requires major version %1, minor version %2, and Vextor version %3.</source>
        <translation>Er is geen geschikte beheer-plug-in gevonden.
De server vereist hoofdversie %1, subversie %2 en Vextor-versie %3.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered wrong host name or IP address of server application
- failure along the network path to the server application
- IP traffic is blocked along the network path to the server application</source>
        <translation>Mogelijke oorzaken:
- u hebt een onjuiste hostnaam of een onjuist IP-adres van de servertoepassing ingevoerd
- een storing op het netwerkpad naar de servertoepassing
- IP-verkeer wordt geblokkeerd op het netwerkpad naar de servertoepassing</translation>
    </message>
    <message>
        <source>Server uses different library version.</source>
        <translation>De server gebruikt een andere bibliotheekversie.</translation>
    </message>
    <message>
        <source>Possible reasons:
- version of your client doesn&apos;t match to the version of the server</source>
        <translation>Mogelijke oorzaken:
- de versie van uw client komt niet overeen met die van de server</translation>
    </message>
    <message>
        <source>Too many connections.</source>
        <translation>Te veel verbindingen.</translation>
    </message>
    <message>
        <source>Possible reasons:
- too many clients connected to the server, wait for a while and try again</source>
        <translation>Mogelijke oorzaken:
- er zijn te veel clients met de server verbonden; wacht even en probeer het opnieuw</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Verificatie mislukt.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered wrong username or password
- you don&apos;t have permission to connect the server application</source>
        <translation>Mogelijke oorzaken:
- u hebt een onjuiste gebruikersnaam of een onjuist wachtwoord ingevoerd
- u hebt geen toestemming om verbinding te maken met de servertoepassing</translation>
    </message>
    <message>
        <source>Connection was refused.</source>
        <translation>De verbinding is geweigerd.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered wrong host name or IP address of server application
- server application is not running on specified host machine
- server application does not allow connection over the network
- IP traffic is blocked along the network path to the server application</source>
        <translation>Mogelijke oorzaken:
- u hebt een onjuiste hostnaam of een onjuist IP-adres van de servertoepassing ingevoerd
- de servertoepassing draait niet op de opgegeven host
- de servertoepassing staat geen verbindingen via het netwerk toe
- IP-verkeer wordt geblokkeerd op het netwerkpad naar de servertoepassing</translation>
    </message>
    <message>
        <source>Connection has failed with error code %1.</source>
        <translation>De verbinding is mislukt met foutcode %1.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>De server heeft niet op tijd geantwoord.</translation>
    </message>
    <message>
        <source>Possible reasons:
- the program on that port is not the server application
- the server application is busy or does not respond
- a firewall drops the traffic without refusing it
- the network path to the server application is very slow</source>
        <translation>Mogelijke oorzaken:
- het programma op die poort is niet de servertoepassing
- de servertoepassing is bezet of reageert niet
- een firewall laat het verkeer vallen zonder het te weigeren
- het netwerkpad naar de servertoepassing is erg traag</translation>
    </message>
    <message>
        <source>The host name could not be found.</source>
        <translation>De hostnaam is niet gevonden.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered a wrong host name
- the name server cannot be reached from this computer</source>
        <translation>Mogelijke oorzaken:
- u hebt een verkeerde hostnaam ingevoerd
- de naamserver is vanaf deze computer niet bereikbaar</translation>
    </message>
    <message>
        <source>Possible reasons:
- this computer has run out of network connections or open files; close some sessions or programs and try again</source>
        <translation>Mogelijke oorzaken:
- deze computer heeft geen netwerkverbindingen of open bestanden meer over; sluit enkele sessies of programma&apos;s en probeer het opnieuw</translation>
    </message>
    <message>
        <source>the attempt was interrupted</source>
        <translation>de poging is onderbroken</translation>
    </message>
    <message>
        <source>bad socket descriptor</source>
        <translation>ongeldige socketdescriptor</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>bad address</source>
        <translation>ongeldig adres</translation>
    </message>
    <message>
        <source>invalid argument</source>
        <translation>ongeldig argument</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>te veel open bestanden</translation>
    </message>
    <message>
        <source>address family not supported</source>
        <translation>adresfamilie wordt niet ondersteund</translation>
    </message>
    <message>
        <source>address already in use</source>
        <translation>adres is al in gebruik</translation>
    </message>
    <message>
        <source>address not available</source>
        <translation>adres is niet beschikbaar</translation>
    </message>
    <message>
        <source>the network is down</source>
        <translation>het netwerk is niet actief</translation>
    </message>
    <message>
        <source>the network is unreachable</source>
        <translation>het netwerk is onbereikbaar</translation>
    </message>
    <message>
        <source>the network dropped the connection</source>
        <translation>het netwerk heeft de verbinding verbroken</translation>
    </message>
    <message>
        <source>the connection was aborted</source>
        <translation>de verbinding is afgebroken</translation>
    </message>
    <message>
        <source>no buffer space available</source>
        <translation>geen bufferruimte beschikbaar</translation>
    </message>
    <message>
        <source>the socket is not connected</source>
        <translation>de socket is niet verbonden</translation>
    </message>
    <message>
        <source>the host is down</source>
        <translation>de host is niet actief</translation>
    </message>
    <message>
        <source>the host is unreachable</source>
        <translation>de host is onbereikbaar</translation>
    </message>
    <message>
        <source>The server closed the connection before its greeting was complete (connection reset, error code %1).</source>
        <translation>De server heeft de verbinding verbroken voordat de begroeting compleet was (verbinding opnieuw ingesteld, foutcode %1).</translation>
    </message>
    <message>
        <source>Possible reasons:
- the program on that port is not the server application
- the server application ended or refused the client while connecting
- a firewall or proxy along the network path cut the connection</source>
        <translation>Mogelijke oorzaken:
- het programma op die poort is niet de servertoepassing
- de servertoepassing is tijdens het verbinden gestopt of heeft de client geweigerd
- een firewall of proxy op het netwerkpad heeft de verbinding verbroken</translation>
    </message>
    <message>
        <source>Connection has failed: %1 (error code %2).</source>
        <translation>De verbinding is mislukt: %1 (foutcode %2).</translation>
    </message>
    <message>
        <source>Failed to connect to the server application at %1:%2.</source>
        <translation>Kan geen verbinding maken met de servertoepassing op %1:%2.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
</context>
<context>
    <name>QuickConnect</name>
    <message>
        <source>The bookmarks are locked and are not searched.</source>
        <translation>De bladwijzers zijn vergrendeld en worden niet doorzocht.</translation>
    </message>
    <message>
        <source>Bookmarks menu</source>
        <translation>Bladwijzermenu</translation>
    </message>
    <message>
        <source>Bookmarks toolbar</source>
        <translation>Bladwijzerwerkbalk</translation>
    </message>
    <message>
        <source>Plug-in not installed</source>
        <translation>Plug-in niet geïnstalleerd</translation>
    </message>
    <message>
        <source>Recent host</source>
        <translation>Recente host</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>Open sessie</translation>
    </message>
    <message>
        <source>Quick connect</source>
        <translation>Snel verbinden</translation>
    </message>
    <message>
        <source>Server name, host, user or folder</source>
        <translation>Servernaam, host, gebruiker of map</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The application id &quot;%1&quot; given on the command line is not a number.</source>
        <translation>De toepassings-ID ‘%1’ op de opdrachtregel is geen getal.</translation>
    </message>
</context>
<context>
    <name>StrongProtection</name>
    <message>
        <source>The bookmark file has strong protection. Without it, the file is written in a form that older versions of the console can read and that protects it far less.

Write the bookmark file without strong protection?</source>
        <translation>Het bladwijzerbestand heeft sterke beveiliging. Zonder die beveiliging wordt het bestand geschreven in een vorm die oudere versies van de console kunnen lezen en die het veel minder beschermt.

Het bladwijzerbestand zonder sterke beveiliging schrijven?</translation>
    </message>
    <message>
        <source>&amp;Remove strong protection</source>
        <translation>Sterke beveiliging &amp;verwijderen</translation>
    </message>
</context>
<context>
    <name>TDlgAbout</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Installed plugins</source>
        <translation>Geïnstalleerde plug-ins</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Plugin version</source>
        <translation>Plug-inversie</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>DB</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Lists every plug-in module file and why a module was refused</source>
        <translation>Toont alle plug-inmodulebestanden en waarom een module is geweigerd</translation>
    </message>
    <message>
        <source>&amp;Plug-ins...</source>
        <translation>&amp;Plug-ins...</translation>
    </message>
</context>
<context>
    <name>TDlgConnect</name>
    <message>
        <source>Connect to server</source>
        <translation>Verbinden met server</translation>
    </message>
    <message>
        <source>Server Application to manage:</source>
        <translation>Te beheren servertoepassing:</translation>
    </message>
    <message>
        <source>Server Application is running on :</source>
        <translation>De servertoepassing draait op:</translation>
    </message>
    <message>
        <source>This computer (local)</source>
        <translation>Deze computer (lokaal)</translation>
    </message>
    <message>
        <source>Remote computer (DNS name or IP address)</source>
        <translation>Een externe computer (DNS-naam of IP-adres)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Co&amp;nnect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Enter the name or IP address of the remote computer.</source>
        <translation>Voer de naam of het IP-adres van de externe computer in.</translation>
    </message>
</context>
<context>
    <name>TDlgFailed</name>
    <message>
        <source>Tovan Administration Console</source>
        <translation>Tovan-beheerconsole</translation>
    </message>
    <message>
        <source>Failed to connect to the server application.</source>
        <translation>Kan geen verbinding maken met de servertoepassing.</translation>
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
        <translation>Opties</translation>
    </message>
    <message>
        <source>Start Up</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Show connect dialog</source>
        <translation>Verbindingsvenster tonen</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Opstartscherm</translation>
    </message>
    <message>
        <source>Show main splash screen</source>
        <translation>Opstartscherm van de console tonen</translation>
    </message>
    <message>
        <source>Show plug-in&apos;s splash screen</source>
        <translation>Opstartscherm van de plug-in tonen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Preferred Language</source>
        <translation>Voorkeurstaal</translation>
    </message>
    <message>
        <source>First:</source>
        <translation>Eerste:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tsjechisch</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slowaaks</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Second:</source>
        <translation>Tweede:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>WndAMain</name>
    <message>
        <source>&amp;Connect...</source>
        <translation>&amp;Verbinden...</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>Verbinding ver&amp;breken</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Sluit de toepassing af</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>About this Application</source>
        <translation>Informatie over deze toepassing</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindingen</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Bladwijzers</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Vensters</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Actie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Venster</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>&amp;Bladwijzers</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opties...</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Gereed.</translation>
    </message>
    <message>
        <source>Connection failed (server application runs old communication library)</source>
        <translation>Verbinding mislukt (de servertoepassing gebruikt een verouderde communicatiebibliotheek)</translation>
    </message>
    <message>
        <source>No administration plugin module loaded</source>
        <translation>Er is geen beheer-plug-in geladen</translation>
    </message>
    <message>
        <source>&amp;Manage bookmarks...</source>
        <translation>Bladwijzers &amp;beheren...</translation>
    </message>
    <message>
        <source>No administration plugin module loaded!</source>
        <translation>Er is geen beheer-plug-in geladen!</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Onbekende toepassing</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Trapsgewijs</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Naast elkaar</translation>
    </message>
    <message>
        <source>&amp;Windows...</source>
        <translation>&amp;Vensters...</translation>
    </message>
    <message>
        <source>Changes in language settings require restart of Administration Console.</source>
        <translation>Wijzigingen in de taalinstellingen worden pas van kracht nadat de beheerconsole opnieuw is gestart.</translation>
    </message>
    <message>
        <source>%1.%2 (build %3)</source>
        <translation>%1.%2 (build %3)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2</source>
        <translation>Copyright © %1 %2</translation>
    </message>
    <message>
        <source>the Tovan developers</source>
        <translation>de Tovan-ontwikkelaars</translation>
    </message>
    <message>
        <source>Bookmark file not found</source>
        <translation>Bladwijzerbestand niet gevonden</translation>
    </message>
    <message>
        <source>Bad bookmark file</source>
        <translation>Ongeldig bladwijzerbestand</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>De wachtwoordzinnen komen niet overeen!</translation>
    </message>
    <message>
        <source>The bookmarks were not saved.

%1</source>
        <translation>De bladwijzers zijn niet opgeslagen.

%1</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>naamloos</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>mislukt</translation>
    </message>
    <message>
        <source>No administration plugin for the application id %1 is installed.</source>
        <translation>Er is geen beheer-plug-in voor toepassings-ID %1 geïnstalleerd.</translation>
    </message>
    <message>
        <source>The administration plugin &quot;%1&quot; could not be started: its module is missing, damaged or not a plugin for this console.</source>
        <translation>De beheer-plug-in ‘%1’ kon niet worden gestart: de module ontbreekt, is beschadigd of is geen plug-in voor deze console.</translation>
    </message>
    <message>
        <source>&amp;Quick connect...</source>
        <translation>&amp;Snel verbinden...</translation>
    </message>
    <message>
        <source>Find a server by typing and connect to it</source>
        <translation>Een server vinden door te typen en ermee verbinden</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>An encrypted bookmark file holds shorter texts. These bookmarks will be shortened to fit:

%1

Set the passphrase and shorten them?</source>
        <translation>Een versleuteld bladwijzerbestand bevat kortere teksten. Deze bladwijzers worden ingekort zodat ze passen:

%1

De wachtzin instellen en ze inkorten?</translation>
    </message>
    <message>
        <source>Shorten and encrypt</source>
        <translation>Inkorten en versleutelen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Toch opslaan</translation>
    </message>
    <message>
        <source>The passphrase could not be kept in the desktop keyring.

%1</source>
        <translation>De wachtwoordzin kon niet in de sleutelbos van het bureaublad worden bewaard.

%1</translation>
    </message>
    <message>
        <source>The passphrase could not be removed from the desktop keyring.

%1</source>
        <translation>De wachtwoordzin kon niet uit de sleutelbos van het bureaublad worden verwijderd.

%1</translation>
    </message>
    <message>
        <source>&amp;Plug-ins...</source>
        <translation>&amp;Plug-ins...</translation>
    </message>
    <message>
        <source>Lists every plug-in module file and why a module was refused</source>
        <translation>Toont alle plug-inmodulebestanden en waarom een module is geweigerd</translation>
    </message>
    <message>
        <source>One plug-in module was refused: see Help &gt; Plug-ins.</source>
        <translation>Eén plug-inmodule is geweigerd: zie Help &gt; Plug-ins.</translation>
    </message>
    <message numerus="yes">
        <source>%n plug-in modules were refused: see Help &gt; Plug-ins.</source>
        <translation>
            <numerusform>%n plug-inmodule is geweigerd: zie Help &gt; Plug-ins.</numerusform>
            <numerusform>%n plug-inmodules zijn geweigerd: zie Help &gt; Plug-ins.</numerusform>
        </translation>
    </message>
    <message>
        <source>Connecting to %1:%2...</source>
        <translation>Bezig met verbinden met %1:%2...</translation>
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
        <translation>&amp;Afbreken</translation>
    </message>
</context>
<context>
    <name>dlgwindows</name>
    <message>
        <source>Windows</source>
        <translation>Vensters</translation>
    </message>
    <message>
        <source>Opened windows</source>
        <translation>Geopende vensters</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>&amp;Activeren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close window</source>
        <translation>Venster &amp;sluiten</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Naast elkaar</translation>
    </message>
    <message>
        <source>Ca&amp;scade</source>
        <translation>&amp;Trapsgewijs</translation>
    </message>
</context>
<context>
    <name>editbookmark</name>
    <message>
        <source>Bookmark</source>
        <translation>Bladwijzer</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>New connection</source>
        <translation>Nieuwe verbinding</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Server application to manage:</source>
        <translation>Te beheren servertoepassing:</translation>
    </message>
    <message>
        <source>Server Application is running on :</source>
        <translation>De servertoepassing draait op:</translation>
    </message>
    <message>
        <source>This computer (local)</source>
        <translation>Deze computer (lokaal)</translation>
    </message>
    <message>
        <source>Remote computer (DNS name or IP address)</source>
        <translation>Een externe computer (DNS-naam of IP-adres)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Wachtwoord opslaan</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>editdlg</name>
    <message>
        <source>Folder name</source>
        <translation>Mapnaam</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Mapnaam:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>encryptdlg</name>
    <message>
        <source>Encrypt bookmarks</source>
        <translation>Bladwijzers versleutelen</translation>
    </message>
    <message>
        <source>To protect bookmarks from unauthorized use, it is recommended that you set a passphrase, which will be used to encrypt bookmark file. If you set blank passphrase, bookmarks will be not encrypted.</source>
        <translation>Om de bladwijzers tegen onbevoegd gebruik te beschermen, wordt aanbevolen een wachtwoordzin in te stellen waarmee het bladwijzerbestand wordt versleuteld. Als u de wachtwoordzin leeg laat, worden de bladwijzers niet versleuteld.</translation>
    </message>
    <message>
        <source>Enter passphrase:</source>
        <translation>Wachtwoordzin invoeren:</translation>
    </message>
    <message>
        <source>Verify passphrase:</source>
        <translation>Wachtwoordzin bevestigen:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Strong protection (not readable by older versions of the console)</source>
        <translation>Sterke beveiliging (niet leesbaar voor oudere versies van de console)</translation>
    </message>
    <message>
        <source>Remember the passphrase in the desktop keyring</source>
        <translation>De wachtwoordzin onthouden in de sleutelbos van het bureaublad</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Sterkte:</translation>
    </message>
    <message>
        <source>Passphrase strength</source>
        <translation>Sterkte van de wachtwoordzin</translation>
    </message>
    <message>
        <source>Untick it only for older consoles that must read the file: the older form protects it far less.</source>
        <translation>Vink dit alleen uit als oudere consoles het bestand moeten lezen: de oudere vorm beschermt het veel minder.</translation>
    </message>
    <message>
        <source>very weak</source>
        <translation>zeer zwak</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>zwak</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>redelijk</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>sterk</translation>
    </message>
    <message>
        <source>very strong</source>
        <translation>zeer sterk</translation>
    </message>
    <message>
        <source>fewer than a thousand guesses</source>
        <translation>minder dan duizend pogingen</translation>
    </message>
    <message>
        <source>about %1 guesses</source>
        <translation>ongeveer %1 pogingen</translation>
    </message>
    <message>
        <source>%1 Left unticked, the box leaves the keyring as it is.</source>
        <translation>%1 Als het vakje niet is aangevinkt, blijft de sleutelbos ongewijzigd.</translation>
    </message>
    <message>
        <source>This passphrase is weak: it could be found in %1.

Use it anyway?</source>
        <translation>Deze wachtwoordzin is zwak: hij kan in %1 worden geraden.

Toch gebruiken?</translation>
    </message>
    <message>
        <source>&amp;Use it anyway</source>
        <translation>Toch &amp;gebruiken</translation>
    </message>
    <message>
        <source>&amp;Choose another</source>
        <translation>Een andere &amp;kiezen</translation>
    </message>
    <message>
        <source>No passphrase: not encrypted.</source>
        <translation>Geen wachtwoordzin: niet versleuteld.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, about 10 to the power of %2 guesses</source>
        <translation>%1, ongeveer 10 tot de macht %2 pogingen</translation>
    </message>
    <message>
        <source>Strength: %1</source>
        <translation>Sterkte: %1</translation>
    </message>
</context>
<context>
    <name>passwdedt</name>
    <message>
        <source>Passphrase</source>
        <translation>Wachtwoordzin</translation>
    </message>
    <message>
        <source>Enter passphrase for your bookmark file:</source>
        <translation>Voer de wachtwoordzin voor uw bladwijzerbestand in:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>tbookmark</name>
    <message>
        <source>Manage bookmarks</source>
        <translation>Bladwijzers beheren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Toepassing</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>New &amp;item</source>
        <translation>Nieuwe &amp;bladwijzer</translation>
    </message>
    <message>
        <source>New &amp;folder</source>
        <translation>Nieuwe &amp;map</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Wijzigen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>E&amp;ncrypt</source>
        <translation>Ve&amp;rsleutelen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
</TS>
