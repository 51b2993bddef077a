<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DemoClient</name>
    <message>
        <source>The server closed the connection.</source>
        <translation>Der Server hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>The connection to the server broke off: %1</source>
        <translation>Die Verbindung zum Server ist abgebrochen: %1</translation>
    </message>
    <message>
        <source>The text is empty.</source>
        <translation>Der Text ist leer.</translation>
    </message>
    <message>
        <source>The text contains a line break or another control character, which the server does not accept.</source>
        <translation>Der Text enthält einen Zeilenumbruch oder ein anderes Steuerzeichen, das der Server nicht annimmt.</translation>
    </message>
    <message>
        <source>The text is %1 bytes long; the server takes at most %2.</source>
        <translation>Der Text ist %1 Bytes lang; der Server nimmt höchstens %2.</translation>
    </message>
    <message>
        <source>The server sent something that is not an answer of the demo protocol.</source>
        <translation>Der Server hat etwas gesendet, das keine Antwort des Demo-Protokolls ist.</translation>
    </message>
    <message>
        <source>The server ended the session after a long time without commands.</source>
        <translation>Der Server hat die Sitzung nach langer Zeit ohne Befehle beendet.</translation>
    </message>
    <message>
        <source>The server is serving as many clients as it can; try again later.</source>
        <translation>Der Server bedient schon so viele Clients, wie er kann; versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The server said: %1</source>
        <translation>Der Server meldet: %1</translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Der Server hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
</context>
<context>
    <name>DemoLoginDialog</name>
    <message>
        <source>A user name has 1 to 32 letters, digits, dots, underscores or hyphens.</source>
        <translation>Ein Benutzername besteht aus 1 bis 32 Buchstaben, Ziffern, Punkten, Unterstrichen oder Bindestrichen.</translation>
    </message>
    <message>
        <source>Enter the password: 1 to 256 bytes, no control characters.</source>
        <translation>Geben Sie das Passwort ein: 1 bis 256 Bytes, keine Steuerzeichen.</translation>
    </message>
</context>
<context>
    <name>DemoPlugin</name>
    <message>
        <source>Demo Server &amp;Help</source>
        <translation>&amp;Hilfe zu Demo Server</translation>
    </message>
</context>
<context>
    <name>DemoRecordsWindow</name>
    <message>
        <source>Id</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text of a new record</source>
        <translation>Text eines neuen Eintrags</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Lö&amp;schen</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>A&amp;ktualisieren</translation>
    </message>
    <message>
        <source>Waiting for the login...</source>
        <translation>Warte auf die Anmeldung...</translation>
    </message>
    <message>
        <source>The server did not send its records: %1</source>
        <translation>Der Server hat seine Einträge nicht gesendet: %1</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>The record was not added: %1</source>
        <translation>Der Eintrag wurde nicht hinzugefügt: %1</translation>
    </message>
    <message>
        <source>Record %1 was not changed: %2</source>
        <translation>Eintrag %1 wurde nicht geändert: %2</translation>
    </message>
    <message>
        <source>Record %1 was not changed: no connection to the server.</source>
        <translation>Eintrag %1 wurde nicht geändert: keine Verbindung zum Server.</translation>
    </message>
    <message>
        <source>Record %1 was not deleted: %2</source>
        <translation>Eintrag %1 wurde nicht gelöscht: %2</translation>
    </message>
    <message>
        <source>Demo Server - Records on %1</source>
        <translation>Demo Server - Einträge auf %1</translation>
    </message>
    <message>
        <source>Connection lost; the records shown may be out of date.</source>
        <translation>Verbindung verloren; die angezeigten Einträge sind vielleicht nicht mehr aktuell.</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Demo Server</source>
        <translation>Demo Server</translation>
    </message>
    <message>
        <source>Delete record %1, &quot;%2&quot;? It is gone for every client of the server.</source>
        <translation>Eintrag %1, „%2“, löschen? Er ist dann für alle Clients des Servers weg.</translation>
    </message>
</context>
<context>
    <name>DemoStatusWindow</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 T %2 h</translation>
    </message>
    <message>
        <source>Demo Server - %1 on %2</source>
        <translation>Demo Server - %1 auf %2</translation>
    </message>
    <message>
        <source>Demo Server</source>
        <translation>Demo Server</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Running for:</source>
        <translation>Läuft seit:</translation>
    </message>
    <message>
        <source>Clients connected:</source>
        <translation>Verbundene Clients:</translation>
    </message>
    <message>
        <source>Records:</source>
        <translation>Einträge:</translation>
    </message>
    <message>
        <source>Message of the day</source>
        <translation>Tagesmeldung</translation>
    </message>
    <message>
        <source>No message</source>
        <translation>Keine Meldung</translation>
    </message>
    <message>
        <source>Se&amp;t</source>
        <translation>&amp;Setzen</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>&amp;Records...</source>
        <translation>Ein&amp;träge...</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>A&amp;ktualisieren</translation>
    </message>
    <message>
        <source>Log in as a&amp;nother user...</source>
        <translation>Als a&amp;nderer Benutzer anmelden...</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>H&amp;ilfe</translation>
    </message>
    <message>
        <source>Logging in as %1...</source>
        <translation>Anmeldung als %1...</translation>
    </message>
    <message>
        <source>The console handed over no connection to the server.</source>
        <translation>Die Konsole hat keine Verbindung zum Server übergeben.</translation>
    </message>
    <message>
        <source>Login refused: &quot;%1&quot; is no user name of this server (1 to 32 letters, digits, dots, underscores or hyphens).</source>
        <translation>Anmeldung abgelehnt: „%1“ ist kein Benutzername dieses Servers (1 bis 32 Buchstaben, Ziffern, Punkte, Unterstriche oder Bindestriche).</translation>
    </message>
    <message>
        <source>Login refused: the password is empty, too long or holds control characters.</source>
        <translation>Anmeldung abgelehnt: Das Passwort ist leer, zu lang oder enthält Steuerzeichen.</translation>
    </message>
    <message>
        <source>Connected as %1.</source>
        <translation>Angemeldet als %1.</translation>
    </message>
    <message>
        <source>Demo Server: logged in as %1 on %2.</source>
        <translation>Demo Server: als %1 auf %2 angemeldet.</translation>
    </message>
    <message>
        <source>Login refused: wrong user name or password.</source>
        <translation>Anmeldung abgelehnt: falscher Benutzername oder falsches Passwort.</translation>
    </message>
    <message>
        <source>Login refused: %1</source>
        <translation>Anmeldung abgelehnt: %1</translation>
    </message>
    <message>
        <source>Connected to %1; logging in as %2.</source>
        <translation>Verbunden mit %1; Anmeldung als %2.</translation>
    </message>
    <message>
        <source>Log &amp;in again...</source>
        <translation>Erneut an&amp;melden...</translation>
    </message>
    <message>
        <source>The message of the day was not changed: %1</source>
        <translation>Die Tagesmeldung wurde nicht geändert: %1</translation>
    </message>
    <message>
        <source>Message of the day removed.</source>
        <translation>Tagesmeldung entfernt.</translation>
    </message>
    <message>
        <source>Message of the day set to &quot;%1&quot;.</source>
        <translation>Tagesmeldung auf „%1“ gesetzt.</translation>
    </message>
    <message>
        <source>The server did not take the message of the day: %1</source>
        <translation>Der Server hat die Tagesmeldung nicht angenommen: %1</translation>
    </message>
    <message>
        <source>Demo Server on %1: connection lost.</source>
        <translation>Demo Server auf %1: Verbindung verloren.</translation>
    </message>
    <message>
        <source>Connection lost. %1</source>
        <translation>Verbindung verloren. %1</translation>
    </message>
</context>
<context>
    <name>DlgDemoLogin</name>
    <message>
        <source>Log in as another user</source>
        <translation>Als anderer Benutzer anmelden</translation>
    </message>
    <message>
        <source>This session ends, and a new one starts with the user name and password below.</source>
        <translation>Diese Sitzung endet, und eine neue beginnt mit dem Benutzernamen und Passwort unten.</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;Log in</source>
        <translation>An&amp;melden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
</context>
</TS>
