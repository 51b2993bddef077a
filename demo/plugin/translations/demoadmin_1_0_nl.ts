<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>DemoClient</name>
    <message>
        <source>The server closed the connection.</source>
        <translation>De server heeft de verbinding gesloten.</translation>
    </message>
    <message>
        <source>The connection to the server broke off: %1</source>
        <translation>De verbinding met de server is verbroken: %1</translation>
    </message>
    <message>
        <source>The text is empty.</source>
        <translation>De tekst is leeg.</translation>
    </message>
    <message>
        <source>The text contains a line break or another control character, which the server does not accept.</source>
        <translation>De tekst bevat een regeleinde of een ander stuurteken, dat de server niet accepteert.</translation>
    </message>
    <message>
        <source>The text is %1 bytes long; the server takes at most %2.</source>
        <translation>De tekst is %1 bytes lang; de server accepteert maximaal %2.</translation>
    </message>
    <message>
        <source>The server sent something that is not an answer of the demo protocol.</source>
        <translation>De server heeft iets verzonden dat geen antwoord van het demoprotocol is.</translation>
    </message>
    <message>
        <source>The server ended the session after a long time without commands.</source>
        <translation>De server heeft de sessie beëindigd na lange tijd zonder opdrachten.</translation>
    </message>
    <message>
        <source>The server is serving as many clients as it can; try again later.</source>
        <translation>De server bedient al zoveel clients als hij kan; probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>The server said: %1</source>
        <translation>De server meldt: %1</translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>De server heeft niet binnen %1 seconden geantwoord.</translation>
    </message>
</context>
<context>
    <name>DemoLoginDialog</name>
    <message>
        <source>A user name has 1 to 32 letters, digits, dots, underscores or hyphens.</source>
        <translation>Een gebruikersnaam bestaat uit 1 tot 32 letters, cijfers, punten, onderstrepingstekens of koppeltekens.</translation>
    </message>
    <message>
        <source>Enter the password: 1 to 256 bytes, no control characters.</source>
        <translation>Voer het wachtwoord in: 1 tot 256 bytes, geen stuurtekens.</translation>
    </message>
</context>
<context>
    <name>DemoPlugin</name>
    <message>
        <source>Demo Server &amp;Help</source>
        <translation>&amp;Help bij Demo Server</translation>
    </message>
</context>
<context>
    <name>DemoRecordsWindow</name>
    <message>
        <source>Demo Server - Records on %1</source>
        <translation>Demo Server - Records op %1</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Text of a new record</source>
        <translation>Tekst van een nieuw record</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Wijzigen</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Verwij&amp;deren</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>Ver&amp;nieuwen</translation>
    </message>
    <message>
        <source>Waiting for the login...</source>
        <translation>Wachten op aanmelding...</translation>
    </message>
    <message>
        <source>The server did not send its records: %1</source>
        <translation>De server heeft zijn records niet verzonden: %1</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 record</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n record</numerusform>
            <numerusform>%n records</numerusform>
        </translation>
    </message>
    <message>
        <source>The record was not added: %1</source>
        <translation>Het record is niet toegevoegd: %1</translation>
    </message>
    <message>
        <source>Record %1 was not changed: %2</source>
        <translation>Record %1 is niet gewijzigd: %2</translation>
    </message>
    <message>
        <source>Record %1 was not changed: no connection to the server.</source>
        <translation>Record %1 is niet gewijzigd: geen verbinding met de server.</translation>
    </message>
    <message>
        <source>Record %1 was not deleted: %2</source>
        <translation>Record %1 is niet verwijderd: %2</translation>
    </message>
    <message>
        <source>Connection lost; the records shown may be out of date.</source>
        <translation>Verbinding verbroken; de getoonde records zijn mogelijk niet actueel.</translation>
    </message>
    <message>
        <source>Demo Server</source>
        <translation>Demo Server</translation>
    </message>
    <message>
        <source>Delete record %1, &quot;%2&quot;? It is gone for every client of the server.</source>
        <translation>Record %1, ‘%2’, verwijderen? Het verdwijnt voor alle clients van de server.</translation>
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
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 d %2 u</translation>
    </message>
    <message>
        <source>Demo Server - %1 on %2</source>
        <translation>Demo Server - %1 op %2</translation>
    </message>
    <message>
        <source>Demo Server</source>
        <translation>Demo Server</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Running for:</source>
        <translation>Looptijd:</translation>
    </message>
    <message>
        <source>Clients connected:</source>
        <translation>Verbonden clients:</translation>
    </message>
    <message>
        <source>Records:</source>
        <translation>Records:</translation>
    </message>
    <message>
        <source>Message of the day</source>
        <translation>Bericht van de dag</translation>
    </message>
    <message>
        <source>No message</source>
        <translation>Geen bericht</translation>
    </message>
    <message>
        <source>Se&amp;t</source>
        <translation>Ins&amp;tellen</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <source>&amp;Records...</source>
        <translation>&amp;Records...</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>Ver&amp;nieuwen</translation>
    </message>
    <message>
        <source>Log in as a&amp;nother user...</source>
        <translation>Aanmelden als andere &amp;gebruiker...</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>He&amp;lp</translation>
    </message>
    <message>
        <source>Logging in as %1...</source>
        <translation>Aanmelden als %1...</translation>
    </message>
    <message>
        <source>The console handed over no connection to the server.</source>
        <translation>De console heeft geen verbinding met de server doorgegeven.</translation>
    </message>
    <message>
        <source>Login refused: &quot;%1&quot; is no user name of this server (1 to 32 letters, digits, dots, underscores or hyphens).</source>
        <translation>Aanmelding geweigerd: ‘%1’ is geen gebruikersnaam van deze server (1 tot 32 letters, cijfers, punten, onderstrepingstekens of koppeltekens).</translation>
    </message>
    <message>
        <source>Login refused: the password is empty, too long or holds control characters.</source>
        <translation>Aanmelding geweigerd: het wachtwoord is leeg, te lang of bevat stuurtekens.</translation>
    </message>
    <message>
        <source>Connected as %1.</source>
        <translation>Aangemeld als %1.</translation>
    </message>
    <message>
        <source>Demo Server: logged in as %1 on %2.</source>
        <translation>Demo Server: aangemeld als %1 op %2.</translation>
    </message>
    <message>
        <source>Login refused: wrong user name or password.</source>
        <translation>Aanmelding geweigerd: onjuiste gebruikersnaam of onjuist wachtwoord.</translation>
    </message>
    <message>
        <source>Login refused: %1</source>
        <translation>Aanmelding geweigerd: %1</translation>
    </message>
    <message>
        <source>Connected to %1; logging in as %2.</source>
        <translation>Verbonden met %1; aanmelden als %2.</translation>
    </message>
    <message>
        <source>Log &amp;in again...</source>
        <translation>Opnieuw aan&amp;melden...</translation>
    </message>
    <message>
        <source>The message of the day was not changed: %1</source>
        <translation>Het bericht van de dag is niet gewijzigd: %1</translation>
    </message>
    <message>
        <source>Message of the day removed.</source>
        <translation>Bericht van de dag verwijderd.</translation>
    </message>
    <message>
        <source>Message of the day set to &quot;%1&quot;.</source>
        <translation>Bericht van de dag ingesteld op ‘%1’.</translation>
    </message>
    <message>
        <source>The server did not take the message of the day: %1</source>
        <translation>De server heeft het bericht van de dag niet geaccepteerd: %1</translation>
    </message>
    <message>
        <source>Connection lost. %1</source>
        <translation>Verbinding verbroken. %1</translation>
    </message>
    <message>
        <source>Demo Server on %1: connection lost.</source>
        <translation>Demo Server op %1: verbinding verbroken.</translation>
    </message>
</context>
<context>
    <name>DlgDemoLogin</name>
    <message>
        <source>Log in as another user</source>
        <translation>Aanmelden als andere gebruiker</translation>
    </message>
    <message>
        <source>This session ends, and a new one starts with the user name and password below.</source>
        <translation>Deze sessie wordt beëindigd en er begint een nieuwe met de onderstaande gebruikersnaam en het onderstaande wachtwoord.</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Gebruikersnaam:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
    <message>
        <source>&amp;Log in</source>
        <translation>Aan&amp;melden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Annu&amp;leren</translation>
    </message>
</context>
</TS>
