<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BookmarkFile</name>
    <message>
        <source>Writing the bookmark file failed.</source>
        <translation>Die Lesezeichendatei konnte nicht geschrieben werden.</translation>
    </message>
    <message numerus="yes">
        <source>The bookmark file %1 is damaged: %n lines could not be read, so some bookmarks may be missing.</source>
        <translation>
            <numerusform>Die Lesezeichendatei %1 ist beschädigt: %n Zeile konnte nicht gelesen werden, daher fehlen möglicherweise einige Lesezeichen.</numerusform>
            <numerusform>Die Lesezeichendatei %1 ist beschädigt: %n Zeilen konnten nicht gelesen werden, daher fehlen möglicherweise einige Lesezeichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file as it was has been kept as %1.</source>
        <translation>Die Datei wurde in ihrem bisherigen Zustand als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>A copy of the bookmark file could not be kept as %1 (%2), so the file was left as it is.</source>
        <translation>Eine Kopie der Lesezeichendatei konnte nicht als %1 angelegt werden (%2). Die Datei wurde daher nicht verändert.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: one line could not be read, so some bookmarks may be missing.</source>
        <translation>Die Lesezeichendatei %1 ist beschädigt: Eine Zeile konnte nicht gelesen werden, daher fehlen möglicherweise einige Lesezeichen.</translation>
    </message>
    <message>
        <source>there is a folder in its place.</source>
        <translation>an ihrer Stelle steht ein Ordner.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB.</source>
        <translation>sie ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>The bookmark file would take %1 MB, more than the %2 MB the console reads back, so it was left as it is.</source>
        <translation>Die Lesezeichendatei würde %1 MB belegen, mehr als die %2 MB, die die Konsole wieder einlesen kann. Sie wurde daher nicht verändert.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be moved to %2 (%3), so it was left as it is.</source>
        <translation>Die Lesezeichendatei %1 konnte nicht nach %2 verschoben werden (%3). Sie wurde daher nicht verändert.</translation>
    </message>
    <message>
        <source>The backup %1 keeps the bookmarks in their earlier form: it could be neither replaced nor removed (%2). Remove it yourself.</source>
        <translation>Die Sicherung %1 enthält die Lesezeichen noch in ihrer früheren Form: Sie konnte weder ersetzt noch entfernt werden (%2). Entfernen Sie sie selbst.</translation>
    </message>
    <message>
        <source>The bookmark file %1 cannot be read: %2</source>
        <translation>Die Lesezeichendatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The console asks before it saves bookmarks in its place.</source>
        <translation>Bevor die Konsole an seiner Stelle Lesezeichen speichert, fragt sie nach.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be read whole when the console started.

Save anyway moves it to %2 and saves the bookmarks shown now in its place.</source>
        <translation>Die Lesezeichendatei %1 konnte beim Start der Konsole nicht vollständig gelesen werden.

Trotzdem speichern verschiebt sie nach %2 und speichert an ihrer Stelle die jetzt angezeigten Lesezeichen.</translation>
    </message>
    <message>
        <source>A copy of it could not be kept (%1).</source>
        <translation>Eine Kopie davon konnte nicht aufbewahrt werden (%1).</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: its first line is missing, so its encrypted bookmarks cannot be read. The console leaves it as it is.</source>
        <translation>Die Lesezeichendatei %1 ist beschädigt: Ihre erste Zeile fehlt, daher können ihre verschlüsselten Lesezeichen nicht gelesen werden. Die Konsole lässt sie unverändert.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was damaged when the console read it, so some bookmarks may be missing. The file as it was is kept as %2.

Save the bookmarks shown now in its place?</source>
        <translation>Die Lesezeichendatei %1 war beim Einlesen durch die Konsole beschädigt, daher fehlen möglicherweise Lesezeichen. Die Datei ist in ihrem bisherigen Zustand als %2 aufbewahrt.

Die jetzt angezeigten Lesezeichen an ihrer Stelle speichern?</translation>
    </message>
    <message>
        <source>The bookmark file %1 cannot be read.</source>
        <translation>Die Lesezeichendatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist.</source>
        <translation>%1 ist ein Link auf %2, doch dieses Ziel existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is not a file of yours, so the console neither reads nor writes it.</source>
        <translation>%1 ist ein Link auf %2. Das ist keine Datei von Ihnen, daher wird sie von der Konsole weder gelesen noch geschrieben.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used (%2).</source>
        <translation>Die Sperrdatei %1 kann nicht verwendet werden (%2).</translation>
    </message>
    <message>
        <source>Another console has been saving the bookmark file %1 for a while. Try again in a moment.</source>
        <translation>Eine andere Konsole speichert die Lesezeichendatei %1 schon seit einer Weile. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>it is not a plain file (a pipe, a device or a socket is in its place).</source>
        <translation>sie ist keine gewöhnliche Datei (an ihrer Stelle steht eine Pipe, ein Gerät oder ein Socket).</translation>
    </message>
    <message>
        <source>The bookmark file %1 is in a weaker form than it was.

Save anyway moves it to %2 and saves the bookmarks shown now in its place.</source>
        <translation>Die Lesezeichendatei %1 liegt in einer schwächeren Form vor als zuvor.

Trotzdem speichern verschiebt sie nach %2 und speichert an ihrer Stelle die jetzt angezeigten Lesezeichen.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was %2, and this save would write it %3, a weaker form.

Save it in the weaker form anyway?</source>
        <translation>Die Lesezeichendatei %1 war %2, doch dieses Speichern würde sie %3 schreiben, also schwächer geschützt.

Trotzdem schwächer geschützt speichern?</translation>
    </message>
    <message>
        <source>Some texts are longer than a line of the bookmark file can hold and would be shortened:

%1

Save them shortened?</source>
        <translation>Einige Texte sind länger, als eine Zeile der Lesezeichendatei fassen kann, und würden gekürzt:

%1

Gekürzt speichern?</translation>
    </message>
    <message>
        <source>The console could not note how the bookmark file is protected (%1).</source>
        <translation>Die Konsole konnte nicht vermerken, wie die Lesezeichendatei geschützt ist (%1).</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>sealed under a passphrase</source>
        <translation>mit einer Passphrase versiegelt</translation>
    </message>
    <message>
        <source>encrypted under a passphrase</source>
        <translation>mit einer Passphrase verschlüsselt</translation>
    </message>
    <message>
        <source>without a passphrase</source>
        <translation>ohne Passphrase</translation>
    </message>
    <message>
        <source>The bookmark file %1 was %2 when this console last used it, but it is now %3. Someone may have put another file in its place, with servers of their choosing.

Open it only if you made this change yourself.</source>
        <translation>Die Lesezeichendatei %1 war %2, als diese Konsole sie zuletzt verwendet hat, ist jetzt aber %3. Möglicherweise hat jemand eine andere Datei an ihre Stelle gelegt, mit Servern seiner Wahl.

Öffnen Sie sie nur, wenn Sie diese Änderung selbst vorgenommen haben.</translation>
    </message>
    <message>
        <source>Another console saved the bookmark file %1 %2 since this one read it. Enter its passphrase to save your changes together with theirs.</source>
        <translation>Eine andere Konsole hat die Lesezeichendatei %1 %2 gespeichert, seit diese Konsole sie gelesen hat. Geben Sie ihre Passphrase ein, um Ihre Änderungen zusammen mit denen der anderen Konsole zu speichern.</translation>
    </message>
    <message>
        <source>Another console saved the bookmark file %1 since this one read it, and changed some of the same bookmarks as you did here:

%2

Their other changes and yours are both kept. Which version of these should stay?</source>
        <translation>Eine andere Konsole hat die Lesezeichendatei %1 gespeichert, seit diese Konsole sie gelesen hat, und dabei einige derselben Lesezeichen geändert wie Sie hier:

%2

Die übrigen Änderungen der anderen Konsole und Ihre eigenen bleiben erhalten. Welche Version dieser Lesezeichen soll bleiben?</translation>
    </message>
    <message>
        <source>The bookmark file %1 was changed by another program since this console read it, and the console cannot bring the changes together with yours%2.

Save anyway moves that file to %3 and saves the bookmarks shown now in its place.</source>
        <translation>Die Lesezeichendatei %1 wurde von einem anderen Programm geändert, seit diese Konsole sie gelesen hat, und die Konsole kann diese Änderungen nicht mit Ihren zusammenführen%2.

Trotzdem speichern verschiebt diese Datei nach %3 und speichert an ihrer Stelle die jetzt angezeigten Lesezeichen.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read.</source>
        <translation>Die Sicherung %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>A bookmark file %1 has appeared meanwhile; the backup was left as it is.</source>
        <translation>Inzwischen ist eine Lesezeichendatei %1 aufgetaucht; die Sicherung wurde nicht verändert.</translation>
    </message>
    <message>
        <source>There is not enough memory to derive the key of the bookmark file.</source>
        <translation>Es ist nicht genug Speicher frei, um den Schlüssel der Lesezeichendatei abzuleiten.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was written by a newer version of the console, in a form this version cannot read.</source>
        <translation>Die Lesezeichendatei %1 wurde von einer neueren Version der Konsole geschrieben, in einer Form, die diese Version nicht lesen kann.</translation>
    </message>
    <message>
        <source>The bookmark file %1 asks for more work to unlock than the console allows (%2 passes over %3 MiB), so it was not opened.</source>
        <translation>Die Lesezeichendatei %1 verlangt zum Entsperren mehr Aufwand, als die Konsole zulässt (%2 Durchläufe über %3 MiB), und wurde daher nicht geöffnet.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be opened: %2.</source>
        <translation>Die Lesezeichendatei %1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The file was left as it is.</source>
        <translation>Die Datei wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>wrong passphrase or damaged file</source>
        <translation>falsche Passphrase oder beschädigte Datei</translation>
    </message>
</context>
<context>
    <name>BookmarkSaving</name>
    <message>
        <source>Keep the version of this console</source>
        <translation>Version dieser Konsole behalten</translation>
    </message>
    <message>
        <source>Keep the other console&apos;s</source>
        <translation>Version der anderen Konsole behalten</translation>
    </message>
    <message>
        <source>These copies of the bookmark file, kept when it was found damaged, are not protected by the new passphrase:

%1

Remove them?</source>
        <translation>Diese Kopien wurden aufbewahrt, als die Lesezeichendatei beschädigt vorgefunden wurde, und sind nicht durch die neue Passphrase geschützt:

%1

Sie entfernen?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>The bookmark file %1 is missing, but its backup %2 is there.

Restore the bookmarks from the backup?</source>
        <translation>Die Lesezeichendatei %1 fehlt, aber ihre Sicherung %2 ist vorhanden.

Die Lesezeichen aus der Sicherung wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Start without bookmarks</source>
        <translation>Ohne Lesezeichen starten</translation>
    </message>
    <message>
        <source>If you open it, the passphrase kept in the desktop keyring seals it again at the next save.</source>
        <translation>Wenn Sie sie öffnen, versiegelt die im Schlüsselbund des Desktops abgelegte Passphrase sie beim nächsten Speichern wieder.</translation>
    </message>
    <message>
        <source>Open it anyway</source>
        <translation>Trotzdem öffnen</translation>
    </message>
    <message>
        <source>Leave it closed</source>
        <translation>Nicht öffnen</translation>
    </message>
</context>
<context>
    <name>Bookmarks</name>
    <message>
        <source>Bookmarks toolbar</source>
        <translation>Lesezeichen-Symbolleiste</translation>
    </message>
    <message>
        <source>Bookmarks menu</source>
        <translation>Lesezeichen-Menü</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Unbekannte Anwendung</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>New &amp;item</source>
        <translation>&amp;Neues Lesezeichen</translation>
    </message>
    <message>
        <source>New &amp;folder</source>
        <translation>Neuer O&amp;rdner</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>D&amp;own</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>New connection</source>
        <translation>Neue Verbindung</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>The folder is not empty</source>
        <translation>Der Ordner ist nicht leer</translation>
    </message>
    <message>
        <source>Filter by name, host, user or folder</source>
        <translation>Nach Name, Host, Benutzer oder Ordner filtern</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Treffer: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Tovan Administration Console</source>
        <translation>Tovan-Administrationskonsole</translation>
    </message>
    <message>
        <source>Server Administration</source>
        <translation>Serververwaltung</translation>
    </message>
    <message>
        <source>Connect to server applications on this computer or a remote host and administer them</source>
        <translation>Mit Serveranwendungen auf diesem Computer oder einem entfernten Rechner verbinden und sie verwalten</translation>
    </message>
    <message>
        <source>administration;server;remote;console;plug-in;</source>
        <translation>Administration;Verwaltung;Server;entfernt;Konsole;Plug-in;</translation>
    </message>
    <message>
        <source>Administer server applications through their plug-ins</source>
        <translation>Serveranwendungen über ihre Plug-ins verwalten</translation>
    </message>
    <message>
        <source>The Tovan Administration Console connects to a server application on this computer or on a remote host, reads the server&apos;s greeting and hands the connection to the administration plug-in made for that application and version. The plug-in&apos;s windows open in the console&apos;s workspace.</source>
        <translation>Die Tovan-Administrationskonsole verbindet sich mit einer Serveranwendung auf diesem Computer oder einem entfernten Rechner, liest die Begrüßung des Servers und übergibt die Verbindung dem Verwaltungs-Plug-in, das für diese Anwendung und Version gemacht ist. Die Fenster des Plug-ins öffnen sich im Arbeitsbereich der Konsole.</translation>
    </message>
    <message>
        <source>Connect by host, user and password, from the connection history or from a bookmark</source>
        <translation>Verbinden über Rechner, Benutzer und Passwort, aus dem Verbindungsverlauf oder über ein Lesezeichen</translation>
    </message>
    <message>
        <source>Bookmarks in menus and on a toolbar, optionally encrypted under a passphrase</source>
        <translation>Lesezeichen in Menüs und auf einer Werkzeugleiste, auf Wunsch mit einer Passphrase verschlüsselt</translation>
    </message>
    <message>
        <source>Several connections side by side, tiled or cascaded in one workspace</source>
        <translation>Mehrere Verbindungen nebeneinander, in einem Arbeitsbereich gekachelt oder überlappend</translation>
    </message>
    <message>
        <source>Plug-in modules found beside the program, each with its own translation and help</source>
        <translation>Plug-in-Module neben dem Programm gefunden, jedes mit eigener Übersetzung und Hilfe</translation>
    </message>
    <message>
        <source>A demo server and its plug-in to try the console with</source>
        <translation>Ein Demoserver mit seinem Plug-in, um die Konsole auszuprobieren</translation>
    </message>
    <message>
        <source>The main window with a demo server session</source>
        <translation>Das Hauptfenster mit einer Sitzung des Demoservers</translation>
    </message>
    <message>
        <source>The connect dialog</source>
        <translation>Der Verbindungsdialog</translation>
    </message>
    <message>
        <source>The bookmark manager</source>
        <translation>Die Lesezeichenverwaltung</translation>
    </message>
</context>
<context>
    <name>DesktopKeyring</name>
    <message>
        <source>The desktop keyring did not answer.</source>
        <translation>Der Schlüsselbund des Desktops hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>No desktop session bus is running.</source>
        <translation>Es läuft kein Sitzungsbus des Desktops.</translation>
    </message>
    <message>
        <source>No desktop keyring service is running.</source>
        <translation>Es läuft kein Schlüsselbund-Dienst des Desktops.</translation>
    </message>
    <message>
        <source>The desktop keyring is locked, so the passphrase it may keep cannot be used.</source>
        <translation>Der Schlüsselbund des Desktops ist gesperrt, daher kann eine darin eventuell abgelegte Passphrase nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The desktop keyring could not be reached: %1</source>
        <translation>Der Schlüsselbund des Desktops war nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>The passphrase the desktop keyring keeps no longer opens the bookmark file.</source>
        <translation>Die im Schlüsselbund des Desktops abgelegte Passphrase öffnet die Lesezeichendatei nicht mehr.</translation>
    </message>
    <message>
        <source>The desktop keyring is locked, so whether it keeps the passphrase is not known.</source>
        <translation>Der Schlüsselbund des Desktops ist gesperrt, daher ist nicht bekannt, ob er die Passphrase enthält.</translation>
    </message>
</context>
<context>
    <name>EnterPassword</name>
    <message>
        <source>Incorrect password</source>
        <translation>Falsche Passphrase</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
</context>
<context>
    <name>MenuFit</name>
    <message>
        <source>More...</source>
        <translation>Weitere...</translation>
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
        <translation>Plug-in-Module</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>Anwendungs-ID</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>&amp;Modules:</source>
        <translation>&amp;Module:</translation>
    </message>
    <message>
        <source>Details of the selected modules</source>
        <translation>Details der ausgewählten Module</translation>
    </message>
    <message>
        <source>&amp;Details:</source>
        <translation>&amp;Details:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Details kopieren</translation>
    </message>
    <message>
        <source>Copies the details of the selected modules as plain text (%1)</source>
        <translation>Kopiert die Details der ausgewählten Module als reinen Text (%1)</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1.%2 (build %3)</source>
        <translation>%1.%2 (Build %3)</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Loaded, one session</source>
        <translation>Geladen, eine Sitzung</translation>
    </message>
    <message numerus="yes">
        <source>Loaded, %n sessions</source>
        <translation>
            <numerusform>Geladen, %n Sitzung</numerusform>
            <numerusform>Geladen, %n Sitzungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Geladen</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registriert</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Pfad: %1</translation>
    </message>
    <message>
        <source>State: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Application ID: %1</source>
        <translation>Anwendungs-ID: %1</translation>
    </message>
    <message>
        <source>Library version: %1</source>
        <translation>Bibliotheksversion: %1</translation>
    </message>
    <message>
        <source>read from its metadata record</source>
        <translation>aus dem Metadatensatz des Moduls gelesen</translation>
    </message>
    <message>
        <source>from its init function, run in a separate process</source>
        <translation>von seiner Init-Funktion, in einem eigenen Prozess ausgeführt</translation>
    </message>
    <message>
        <source>remembered from an earlier start</source>
        <translation>von einem früheren Start übernommen</translation>
    </message>
    <message>
        <source>none, the module was refused before any was read</source>
        <translation>keine, das Modul wurde abgelehnt, bevor sie gelesen wurden</translation>
    </message>
    <message>
        <source>Metadata: %1</source>
        <translation>Metadaten: %1</translation>
    </message>
    <message>
        <source>No plug-in module was found in the program folder.</source>
        <translation>Im Programmordner wurde kein Plug-in-Modul gefunden.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tovan Administration Console</source>
        <translation>Tovan-Administrationskonsole</translation>
    </message>
    <message>
        <source>No appropriate administration plugin found.
Server requires major version %1, minor version %2, and Vextor version %3.</source>
        <translation>Es wurde kein passendes Administrations-Plug-in gefunden.
Der Server erfordert die Hauptversion %1, die Nebenversion %2 und die Vextor-Version %3.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered wrong host name or IP address of server application
- failure along the network path to the server application
- IP traffic is blocked along the network path to the server application</source>
        <translation>Mögliche Ursachen:
- Sie haben einen falschen Hostnamen oder eine falsche IP-Adresse der Serveranwendung eingegeben
- eine Störung auf dem Netzwerkpfad zur Serveranwendung
- der IP-Verkehr wird auf dem Netzwerkpfad zur Serveranwendung blockiert</translation>
    </message>
    <message>
        <source>Server uses different library version.</source>
        <translation>Der Server verwendet eine andere Bibliotheksversion.</translation>
    </message>
    <message>
        <source>Possible reasons:
- version of your client doesn&apos;t match to the version of the server</source>
        <translation>Mögliche Ursachen:
- die Version Ihres Clients passt nicht zur Version des Servers</translation>
    </message>
    <message>
        <source>Too many connections.</source>
        <translation>Zu viele Verbindungen.</translation>
    </message>
    <message>
        <source>Possible reasons:
- too many clients connected to the server, wait for a while and try again</source>
        <translation>Mögliche Ursachen:
- zu viele Clients sind mit dem Server verbunden; warten Sie eine Weile und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Die Authentifizierung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered wrong username or password
- you don&apos;t have permission to connect the server application</source>
        <translation>Mögliche Ursachen:
- Sie haben einen falschen Benutzernamen oder ein falsches Passwort eingegeben
- Sie sind nicht berechtigt, sich mit der Serveranwendung zu verbinden</translation>
    </message>
    <message>
        <source>Connection was refused.</source>
        <translation>Die Verbindung wurde abgelehnt.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered wrong host name or IP address of server application
- server application is not running on specified host machine
- server application does not allow connection over the network
- IP traffic is blocked along the network path to the server application</source>
        <translation>Mögliche Ursachen:
- Sie haben einen falschen Hostnamen oder eine falsche IP-Adresse der Serveranwendung eingegeben
- die Serveranwendung läuft nicht auf dem angegebenen Host
- die Serveranwendung lässt keine Verbindungen über das Netzwerk zu
- der IP-Verkehr wird auf dem Netzwerkpfad zur Serveranwendung blockiert</translation>
    </message>
    <message>
        <source>Connection has failed with error code %1.</source>
        <translation>Die Verbindung ist mit dem Fehlercode %1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>Possible reasons:
- the program on that port is not the server application
- the server application is busy or does not respond
- a firewall drops the traffic without refusing it
- the network path to the server application is very slow</source>
        <translation>Mögliche Ursachen:
- das Programm an diesem Port ist nicht die Serveranwendung
- die Serveranwendung ist ausgelastet oder reagiert nicht
- eine Firewall verwirft den Datenverkehr, ohne ihn abzulehnen
- der Netzwerkpfad zur Serveranwendung ist sehr langsam</translation>
    </message>
    <message>
        <source>The host name could not be found.</source>
        <translation>Der Hostname wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered a wrong host name
- the name server cannot be reached from this computer</source>
        <translation>Mögliche Ursachen:
- Sie haben einen falschen Hostnamen eingegeben
- der Namensserver ist von diesem Computer aus nicht erreichbar</translation>
    </message>
    <message>
        <source>Possible reasons:
- this computer has run out of network connections or open files; close some sessions or programs and try again</source>
        <translation>Mögliche Ursachen:
- diesem Computer sind die Netzwerkverbindungen oder offenen Dateien ausgegangen; schließen Sie einige Sitzungen oder Programme und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>the attempt was interrupted</source>
        <translation>der Versuch wurde unterbrochen</translation>
    </message>
    <message>
        <source>bad socket descriptor</source>
        <translation>ungültiger Socket-Deskriptor</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>bad address</source>
        <translation>ungültige Adresse</translation>
    </message>
    <message>
        <source>invalid argument</source>
        <translation>ungültiges Argument</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>zu viele offene Dateien</translation>
    </message>
    <message>
        <source>address family not supported</source>
        <translation>Adressfamilie nicht unterstützt</translation>
    </message>
    <message>
        <source>address already in use</source>
        <translation>Adresse wird bereits verwendet</translation>
    </message>
    <message>
        <source>address not available</source>
        <translation>Adresse nicht verfügbar</translation>
    </message>
    <message>
        <source>the network is down</source>
        <translation>das Netzwerk ist ausgefallen</translation>
    </message>
    <message>
        <source>the network is unreachable</source>
        <translation>das Netzwerk ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the network dropped the connection</source>
        <translation>das Netzwerk hat die Verbindung getrennt</translation>
    </message>
    <message>
        <source>the connection was aborted</source>
        <translation>die Verbindung wurde abgebrochen</translation>
    </message>
    <message>
        <source>no buffer space available</source>
        <translation>kein Pufferspeicher verfügbar</translation>
    </message>
    <message>
        <source>the socket is not connected</source>
        <translation>der Socket ist nicht verbunden</translation>
    </message>
    <message>
        <source>the host is down</source>
        <translation>der Host ist ausgefallen</translation>
    </message>
    <message>
        <source>the host is unreachable</source>
        <translation>der Host ist nicht erreichbar</translation>
    </message>
    <message>
        <source>The server closed the connection before its greeting was complete (connection reset, error code %1).</source>
        <translation>Der Server hat die Verbindung geschlossen, bevor seine Begrüßung vollständig war (Verbindung zurückgesetzt, Fehlercode %1).</translation>
    </message>
    <message>
        <source>Possible reasons:
- the program on that port is not the server application
- the server application ended or refused the client while connecting
- a firewall or proxy along the network path cut the connection</source>
        <translation>Mögliche Ursachen:
- das Programm an diesem Port ist nicht die Serveranwendung
- die Serveranwendung wurde während des Verbindens beendet oder hat den Client abgewiesen
- eine Firewall oder ein Proxy auf dem Netzwerkpfad hat die Verbindung getrennt</translation>
    </message>
    <message>
        <source>Connection has failed: %1 (error code %2).</source>
        <translation>Die Verbindung ist fehlgeschlagen: %1 (Fehlercode %2).</translation>
    </message>
    <message>
        <source>Failed to connect to the server application at %1:%2.</source>
        <translation>Die Verbindung zur Serveranwendung auf %1:%2 konnte nicht hergestellt werden.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>QuickConnect</name>
    <message>
        <source>The bookmarks are locked and are not searched.</source>
        <translation>Die Lesezeichen sind gesperrt und werden nicht durchsucht.</translation>
    </message>
    <message>
        <source>Bookmarks menu</source>
        <translation>Lesezeichen-Menü</translation>
    </message>
    <message>
        <source>Bookmarks toolbar</source>
        <translation>Lesezeichen-Symbolleiste</translation>
    </message>
    <message>
        <source>Plug-in not installed</source>
        <translation>Plug-in nicht installiert</translation>
    </message>
    <message>
        <source>Recent host</source>
        <translation>Letzter Host</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>Offene Sitzung</translation>
    </message>
    <message>
        <source>Quick connect</source>
        <translation>Schnellverbindung</translation>
    </message>
    <message>
        <source>Server name, host, user or folder</source>
        <translation>Servername, Host, Benutzer oder Ordner</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The application id &quot;%1&quot; given on the command line is not a number.</source>
        <translation>Die in der Befehlszeile angegebene Anwendungs-ID „%1“ ist keine Zahl.</translation>
    </message>
</context>
<context>
    <name>StrongProtection</name>
    <message>
        <source>The bookmark file has strong protection. Without it, the file is written in a form that older versions of the console can read and that protects it far less.

Write the bookmark file without strong protection?</source>
        <translation>Die Lesezeichendatei hat starken Schutz. Ohne ihn wird die Datei in einer Form geschrieben, die ältere Versionen der Konsole lesen können und die sie weit weniger schützt.

Die Lesezeichendatei ohne starken Schutz schreiben?</translation>
    </message>
    <message>
        <source>&amp;Remove strong protection</source>
        <translation>Starken Schutz &amp;entfernen</translation>
    </message>
</context>
<context>
    <name>TDlgAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Installed plugins</source>
        <translation>Installierte Plug-ins</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Plugin version</source>
        <translation>Plug-in-Version</translation>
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
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Lists every plug-in module file and why a module was refused</source>
        <translation>Listet alle Plug-in-Moduldateien auf und nennt den Grund, wenn ein Modul abgelehnt wurde</translation>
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
        <translation>Mit Server verbinden</translation>
    </message>
    <message>
        <source>Server Application to manage:</source>
        <translation>Zu verwaltende Serveranwendung:</translation>
    </message>
    <message>
        <source>Server Application is running on :</source>
        <translation>Die Serveranwendung läuft auf:</translation>
    </message>
    <message>
        <source>This computer (local)</source>
        <translation>Diesem Computer (lokal)</translation>
    </message>
    <message>
        <source>Remote computer (DNS name or IP address)</source>
        <translation>Einem Remotecomputer (DNS-Name oder IP-Adresse)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Co&amp;nnect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Enter the name or IP address of the remote computer.</source>
        <translation>Geben Sie den Namen oder die IP-Adresse des Remotecomputers ein.</translation>
    </message>
</context>
<context>
    <name>TDlgFailed</name>
    <message>
        <source>Tovan Administration Console</source>
        <translation>Tovan-Administrationskonsole</translation>
    </message>
    <message>
        <source>Failed to connect to the server application.</source>
        <translation>Die Verbindung zur Serveranwendung konnte nicht hergestellt werden.</translation>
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
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Start Up</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Show connect dialog</source>
        <translation>Verbindungsdialog anzeigen</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Startbildschirm</translation>
    </message>
    <message>
        <source>Show main splash screen</source>
        <translation>Startbildschirm der Konsole anzeigen</translation>
    </message>
    <message>
        <source>Show plug-in&apos;s splash screen</source>
        <translation>Startbildschirm des Plug-ins anzeigen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Preferred Language</source>
        <translation>Bevorzugte Sprache</translation>
    </message>
    <message>
        <source>First:</source>
        <translation>Erste:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Second:</source>
        <translation>Zweite:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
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
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Beendet die Anwendung</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>About this Application</source>
        <translation>Informationen über diese Anwendung</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Aktion</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>&amp;Lesezeichen</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Bereit.</translation>
    </message>
    <message>
        <source>Connection failed (server application runs old communication library)</source>
        <translation>Verbindung fehlgeschlagen (die Serveranwendung verwendet eine veraltete Kommunikationsbibliothek)</translation>
    </message>
    <message>
        <source>No administration plugin module loaded</source>
        <translation>Es ist kein Administrations-Plug-in geladen</translation>
    </message>
    <message>
        <source>&amp;Manage bookmarks...</source>
        <translation>Lesezeichen &amp;verwalten...</translation>
    </message>
    <message>
        <source>No administration plugin module loaded!</source>
        <translation>Es ist kein Administrations-Plug-in geladen!</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Unbekannte Anwendung</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Überlappend</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Windows...</source>
        <translation>&amp;Fenster...</translation>
    </message>
    <message>
        <source>Changes in language settings require restart of Administration Console.</source>
        <translation>Änderungen der Spracheinstellungen werden erst nach einem Neustart der Administrationskonsole wirksam.</translation>
    </message>
    <message>
        <source>%1.%2 (build %3)</source>
        <translation>%1.%2 (Build %3)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2</source>
        <translation>Copyright © %1 %2</translation>
    </message>
    <message>
        <source>the Tovan developers</source>
        <translation>die Tovan-Entwickler</translation>
    </message>
    <message>
        <source>Bookmark file not found</source>
        <translation>Lesezeichendatei nicht gefunden</translation>
    </message>
    <message>
        <source>Bad bookmark file</source>
        <translation>Ungültige Lesezeichendatei</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Die Passphrasen stimmen nicht überein!</translation>
    </message>
    <message>
        <source>The bookmarks were not saved.

%1</source>
        <translation>Die Lesezeichen wurden nicht gespeichert.

%1</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>ohne Namen</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>No administration plugin for the application id %1 is installed.</source>
        <translation>Für die Anwendungs-ID %1 ist kein Administrations-Plug-in installiert.</translation>
    </message>
    <message>
        <source>The administration plugin &quot;%1&quot; could not be started: its module is missing, damaged or not a plugin for this console.</source>
        <translation>Das Administrations-Plug-in „%1“ konnte nicht gestartet werden: Sein Modul fehlt, ist beschädigt oder ist kein Plug-in für diese Konsole.</translation>
    </message>
    <message>
        <source>&amp;Quick connect...</source>
        <translation>&amp;Schnellverbindung...</translation>
    </message>
    <message>
        <source>Find a server by typing and connect to it</source>
        <translation>Einen Server durch Eintippen finden und verbinden</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiteres</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>An encrypted bookmark file holds shorter texts. These bookmarks will be shortened to fit:

%1

Set the passphrase and shorten them?</source>
        <translation>Eine verschlüsselte Lesezeichendatei nimmt kürzere Texte auf. Diese Lesezeichen werden passend gekürzt:

%1

Passphrase setzen und sie kürzen?</translation>
    </message>
    <message>
        <source>Shorten and encrypt</source>
        <translation>Kürzen und verschlüsseln</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message>
        <source>The passphrase could not be kept in the desktop keyring.

%1</source>
        <translation>Die Passphrase konnte nicht im Schlüsselbund des Desktops abgelegt werden.

%1</translation>
    </message>
    <message>
        <source>The passphrase could not be removed from the desktop keyring.

%1</source>
        <translation>Die Passphrase konnte nicht aus dem Schlüsselbund des Desktops entfernt werden.

%1</translation>
    </message>
    <message>
        <source>&amp;Plug-ins...</source>
        <translation>&amp;Plug-ins...</translation>
    </message>
    <message>
        <source>Lists every plug-in module file and why a module was refused</source>
        <translation>Listet alle Plug-in-Moduldateien auf und nennt den Grund, wenn ein Modul abgelehnt wurde</translation>
    </message>
    <message>
        <source>One plug-in module was refused: see Help &gt; Plug-ins.</source>
        <translation>Ein Plug-in-Modul wurde abgelehnt: siehe Hilfe &gt; Plug-ins.</translation>
    </message>
    <message numerus="yes">
        <source>%n plug-in modules were refused: see Help &gt; Plug-ins.</source>
        <translation>
            <numerusform>%n Plug-in-Modul wurde abgelehnt: siehe Hilfe &gt; Plug-ins.</numerusform>
            <numerusform>%n Plug-in-Module wurden abgelehnt: siehe Hilfe &gt; Plug-ins.</numerusform>
        </translation>
    </message>
    <message>
        <source>Connecting to %1:%2...</source>
        <translation>Verbindung zu %1:%2 wird hergestellt...</translation>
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
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>dlgwindows</name>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Opened windows</source>
        <translation>Geöffnete Fenster</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>&amp;Aktivieren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close window</source>
        <translation>Fenster &amp;schließen</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>Ca&amp;scade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
</context>
<context>
    <name>editbookmark</name>
    <message>
        <source>Bookmark</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>New connection</source>
        <translation>Neue Verbindung</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Server application to manage:</source>
        <translation>Zu verwaltende Serveranwendung:</translation>
    </message>
    <message>
        <source>Server Application is running on :</source>
        <translation>Die Serveranwendung läuft auf:</translation>
    </message>
    <message>
        <source>This computer (local)</source>
        <translation>Diesem Computer (lokal)</translation>
    </message>
    <message>
        <source>Remote computer (DNS name or IP address)</source>
        <translation>Einem Remotecomputer (DNS-Name oder IP-Adresse)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Passwort speichern</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>editdlg</name>
    <message>
        <source>Folder name</source>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Ordnername:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>encryptdlg</name>
    <message>
        <source>Encrypt bookmarks</source>
        <translation>Lesezeichen verschlüsseln</translation>
    </message>
    <message>
        <source>To protect bookmarks from unauthorized use, it is recommended that you set a passphrase, which will be used to encrypt bookmark file. If you set blank passphrase, bookmarks will be not encrypted.</source>
        <translation>Um die Lesezeichen vor unbefugter Verwendung zu schützen, wird empfohlen, eine Passphrase festzulegen, mit der die Lesezeichendatei verschlüsselt wird. Bei einer leeren Passphrase werden die Lesezeichen nicht verschlüsselt.</translation>
    </message>
    <message>
        <source>Enter passphrase:</source>
        <translation>Passphrase eingeben:</translation>
    </message>
    <message>
        <source>Verify passphrase:</source>
        <translation>Passphrase bestätigen:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Strong protection (not readable by older versions of the console)</source>
        <translation>Starker Schutz (für ältere Versionen der Konsole nicht lesbar)</translation>
    </message>
    <message>
        <source>Remember the passphrase in the desktop keyring</source>
        <translation>Passphrase im Schlüsselbund des Desktops merken</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Passphrase strength</source>
        <translation>Stärke der Passphrase</translation>
    </message>
    <message>
        <source>Untick it only for older consoles that must read the file: the older form protects it far less.</source>
        <translation>Nur abwählen, wenn ältere Konsolen die Datei lesen müssen: Die ältere Form schützt sie weit weniger.</translation>
    </message>
    <message>
        <source>very weak</source>
        <translation>sehr schwach</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>very strong</source>
        <translation>sehr stark</translation>
    </message>
    <message>
        <source>fewer than a thousand guesses</source>
        <translation>weniger als tausend Versuche</translation>
    </message>
    <message>
        <source>about %1 guesses</source>
        <translation>etwa %1 Versuche</translation>
    </message>
    <message>
        <source>%1 Left unticked, the box leaves the keyring as it is.</source>
        <translation>%1 Ohne Häkchen bleibt der Schlüsselbund unverändert.</translation>
    </message>
    <message>
        <source>This passphrase is weak: it could be found in %1.

Use it anyway?</source>
        <translation>Diese Passphrase ist schwach: Zum Erraten genügen %1.

Trotzdem verwenden?</translation>
    </message>
    <message>
        <source>&amp;Use it anyway</source>
        <translation>&amp;Trotzdem verwenden</translation>
    </message>
    <message>
        <source>&amp;Choose another</source>
        <translation>Andere &amp;wählen</translation>
    </message>
    <message>
        <source>No passphrase: not encrypted.</source>
        <translation>Keine Passphrase: nicht verschlüsselt.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, about 10 to the power of %2 guesses</source>
        <translation>%1, etwa 10 hoch %2 Versuche</translation>
    </message>
    <message>
        <source>Strength: %1</source>
        <translation>Stärke: %1</translation>
    </message>
</context>
<context>
    <name>passwdedt</name>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>Enter passphrase for your bookmark file:</source>
        <translation>Geben Sie die Passphrase für Ihre Lesezeichendatei ein:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>tbookmark</name>
    <message>
        <source>Manage bookmarks</source>
        <translation>Lesezeichen verwalten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>New &amp;item</source>
        <translation>&amp;Neues Lesezeichen</translation>
    </message>
    <message>
        <source>New &amp;folder</source>
        <translation>Neuer O&amp;rdner</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>E&amp;ncrypt</source>
        <translation>&amp;Verschlüsseln</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
</TS>
