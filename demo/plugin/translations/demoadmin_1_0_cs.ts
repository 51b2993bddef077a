<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>DemoClient</name>
    <message>
        <source>The server closed the connection.</source>
        <translation>Server ukončil spojení.</translation>
    </message>
    <message>
        <source>The connection to the server broke off: %1</source>
        <translation>Spojení se serverem bylo přerušeno: %1</translation>
    </message>
    <message>
        <source>The text is empty.</source>
        <translation>Text je prázdný.</translation>
    </message>
    <message>
        <source>The text contains a line break or another control character, which the server does not accept.</source>
        <translation>Text obsahuje zalomení řádku nebo jiný řídicí znak, který server nepřijímá.</translation>
    </message>
    <message>
        <source>The text is %1 bytes long; the server takes at most %2.</source>
        <translation>Text má %1 bajtů; server přijme nejvýše %2.</translation>
    </message>
    <message>
        <source>The server sent something that is not an answer of the demo protocol.</source>
        <translation>Server poslal něco, co není odpovědí demonstračního protokolu.</translation>
    </message>
    <message>
        <source>The server ended the session after a long time without commands.</source>
        <translation>Server ukončil relaci po dlouhé době bez příkazů.</translation>
    </message>
    <message>
        <source>The server is serving as many clients as it can; try again later.</source>
        <translation>Server už obsluhuje tolik klientů, kolik zvládne; zkuste to později.</translation>
    </message>
    <message>
        <source>The server said: %1</source>
        <translation>Odpověď serveru: %1</translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Server neodpověděl do %1 sekund.</translation>
    </message>
</context>
<context>
    <name>DemoLoginDialog</name>
    <message>
        <source>A user name has 1 to 32 letters, digits, dots, underscores or hyphens.</source>
        <translation>Uživatelské jméno má 1 až 32 písmen, číslic, teček, podtržítek nebo spojovníků.</translation>
    </message>
    <message>
        <source>Enter the password: 1 to 256 bytes, no control characters.</source>
        <translation>Zadejte heslo: 1 až 256 bajtů, bez řídicích znaků.</translation>
    </message>
</context>
<context>
    <name>DemoPlugin</name>
    <message>
        <source>Demo Server &amp;Help</source>
        <translation>&amp;Nápověda k Demo Serveru</translation>
    </message>
</context>
<context>
    <name>DemoRecordsWindow</name>
    <message>
        <source>Demo Server - Records on %1</source>
        <translation>Demo Server - Záznamy na %1</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text of a new record</source>
        <translation>Text nového záznamu</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Přidat</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Upravit</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Ods&amp;tranit</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>A&amp;ktualizovat</translation>
    </message>
    <message>
        <source>Waiting for the login...</source>
        <translation>Čeká se na přihlášení...</translation>
    </message>
    <message>
        <source>The server did not send its records: %1</source>
        <translation>Server neposlal své záznamy: %1</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 záznam</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n záznam</numerusform>
            <numerusform>%n záznamy</numerusform>
            <numerusform>%n záznamů</numerusform>
        </translation>
    </message>
    <message>
        <source>The record was not added: %1</source>
        <translation>Záznam nebyl přidán: %1</translation>
    </message>
    <message>
        <source>Record %1 was not changed: %2</source>
        <translation>Záznam %1 nebyl změněn: %2</translation>
    </message>
    <message>
        <source>Record %1 was not changed: no connection to the server.</source>
        <translation>Záznam %1 nebyl změněn: žádné spojení se serverem.</translation>
    </message>
    <message>
        <source>Record %1 was not deleted: %2</source>
        <translation>Záznam %1 nebyl odstraněn: %2</translation>
    </message>
    <message>
        <source>Connection lost; the records shown may be out of date.</source>
        <translation>Spojení bylo ztraceno; zobrazené záznamy nemusí být aktuální.</translation>
    </message>
    <message>
        <source>Demo Server</source>
        <translation>Demo Server</translation>
    </message>
    <message>
        <source>Delete record %1, &quot;%2&quot;? It is gone for every client of the server.</source>
        <translation>Odstranit záznam %1, „%2“? Zmizí pro všechny klienty serveru.</translation>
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
        <translation>%1 d %2 h</translation>
    </message>
    <message>
        <source>Demo Server - %1 on %2</source>
        <translation>Demo Server - %1 na %2</translation>
    </message>
    <message>
        <source>Demo Server</source>
        <translation>Demo Server</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Running for:</source>
        <translation>Doba běhu:</translation>
    </message>
    <message>
        <source>Clients connected:</source>
        <translation>Připojení klienti:</translation>
    </message>
    <message>
        <source>Records:</source>
        <translation>Počet záznamů:</translation>
    </message>
    <message>
        <source>Message of the day</source>
        <translation>Zpráva dne</translation>
    </message>
    <message>
        <source>No message</source>
        <translation>Žádná zpráva</translation>
    </message>
    <message>
        <source>Se&amp;t</source>
        <translation>Nas&amp;tavit</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Události</translation>
    </message>
    <message>
        <source>&amp;Records...</source>
        <translation>Zázna&amp;my...</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>A&amp;ktualizovat</translation>
    </message>
    <message>
        <source>Log in as a&amp;nother user...</source>
        <translation>Přihlásit se jako &amp;jiný uživatel...</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>Nápově&amp;da</translation>
    </message>
    <message>
        <source>Logging in as %1...</source>
        <translation>Přihlašování jako %1...</translation>
    </message>
    <message>
        <source>The console handed over no connection to the server.</source>
        <translation>Konzole nepředala žádné spojení se serverem.</translation>
    </message>
    <message>
        <source>Login refused: &quot;%1&quot; is no user name of this server (1 to 32 letters, digits, dots, underscores or hyphens).</source>
        <translation>Přihlášení odmítnuto: „%1“ není uživatelské jméno tohoto serveru (1 až 32 písmen, číslic, teček, podtržítek nebo spojovníků).</translation>
    </message>
    <message>
        <source>Login refused: the password is empty, too long or holds control characters.</source>
        <translation>Přihlášení odmítnuto: heslo je prázdné, příliš dlouhé nebo obsahuje řídicí znaky.</translation>
    </message>
    <message>
        <source>Connected as %1.</source>
        <translation>Přihlášen jako %1.</translation>
    </message>
    <message>
        <source>Demo Server: logged in as %1 on %2.</source>
        <translation>Demo Server: přihlášen jako %1 na %2.</translation>
    </message>
    <message>
        <source>Login refused: wrong user name or password.</source>
        <translation>Přihlášení odmítnuto: nesprávné uživatelské jméno nebo heslo.</translation>
    </message>
    <message>
        <source>Login refused: %1</source>
        <translation>Přihlášení odmítnuto: %1</translation>
    </message>
    <message>
        <source>Connected to %1; logging in as %2.</source>
        <translation>Připojeno k %1; přihlašování jako %2.</translation>
    </message>
    <message>
        <source>Log &amp;in again...</source>
        <translation>Znovu se &amp;přihlásit...</translation>
    </message>
    <message>
        <source>The message of the day was not changed: %1</source>
        <translation>Zpráva dne nebyla změněna: %1</translation>
    </message>
    <message>
        <source>Message of the day removed.</source>
        <translation>Zpráva dne byla odstraněna.</translation>
    </message>
    <message>
        <source>Message of the day set to &quot;%1&quot;.</source>
        <translation>Zpráva dne nastavena na „%1“.</translation>
    </message>
    <message>
        <source>The server did not take the message of the day: %1</source>
        <translation>Server zprávu dne nepřijal: %1</translation>
    </message>
    <message>
        <source>Connection lost. %1</source>
        <translation>Spojení ztraceno. %1</translation>
    </message>
    <message>
        <source>Demo Server on %1: connection lost.</source>
        <translation>Demo Server na %1: spojení ztraceno.</translation>
    </message>
</context>
<context>
    <name>DlgDemoLogin</name>
    <message>
        <source>Log in as another user</source>
        <translation>Přihlásit se jako jiný uživatel</translation>
    </message>
    <message>
        <source>This session ends, and a new one starts with the user name and password below.</source>
        <translation>Tato relace skončí a začne nová s níže uvedeným uživatelským jménem a heslem.</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Uživatelské jméno:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Heslo:</translation>
    </message>
    <message>
        <source>&amp;Log in</source>
        <translation>&amp;Přihlásit</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Storno</translation>
    </message>
</context>
</TS>
