<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>DemoClient</name>
    <message>
        <source>The server closed the connection.</source>
        <translation>Server ukončil spojenie.</translation>
    </message>
    <message>
        <source>The connection to the server broke off: %1</source>
        <translation>Spojenie so serverom sa prerušilo: %1</translation>
    </message>
    <message>
        <source>The text is empty.</source>
        <translation>Text je prázdny.</translation>
    </message>
    <message>
        <source>The text contains a line break or another control character, which the server does not accept.</source>
        <translation>Text obsahuje zalomenie riadka alebo iný riadiaci znak, ktorý server neprijíma.</translation>
    </message>
    <message>
        <source>The text is %1 bytes long; the server takes at most %2.</source>
        <translation>Text má %1 bajtov; server prijme najviac %2.</translation>
    </message>
    <message>
        <source>The server sent something that is not an answer of the demo protocol.</source>
        <translation>Server poslal niečo, čo nie je odpoveďou demonštračného protokolu.</translation>
    </message>
    <message>
        <source>The server ended the session after a long time without commands.</source>
        <translation>Server ukončil reláciu po dlhom čase bez príkazov.</translation>
    </message>
    <message>
        <source>The server is serving as many clients as it can; try again later.</source>
        <translation>Server už obsluhuje toľko klientov, koľko zvládne; skúste to neskôr.</translation>
    </message>
    <message>
        <source>The server said: %1</source>
        <translation>Odpoveď servera: %1</translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Server neodpovedal do %1 sekúnd.</translation>
    </message>
</context>
<context>
    <name>DemoLoginDialog</name>
    <message>
        <source>A user name has 1 to 32 letters, digits, dots, underscores or hyphens.</source>
        <translation>Používateľské meno má 1 až 32 písmen, číslic, bodiek, podčiarkovníkov alebo spojovníkov.</translation>
    </message>
    <message>
        <source>Enter the password: 1 to 256 bytes, no control characters.</source>
        <translation>Zadajte heslo: 1 až 256 bajtov, bez riadiacich znakov.</translation>
    </message>
</context>
<context>
    <name>DemoPlugin</name>
    <message>
        <source>Demo Server &amp;Help</source>
        <translation>&amp;Pomocník pre Demo Server</translation>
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
        <translation>P&amp;ridať</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Upraviť</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Ods&amp;trániť</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>A&amp;ktualizovať</translation>
    </message>
    <message>
        <source>Waiting for the login...</source>
        <translation>Čaká sa na prihlásenie...</translation>
    </message>
    <message>
        <source>The server did not send its records: %1</source>
        <translation>Server neposlal svoje záznamy: %1</translation>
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
            <numerusform>%n záznamov</numerusform>
        </translation>
    </message>
    <message>
        <source>The record was not added: %1</source>
        <translation>Záznam sa nepridal: %1</translation>
    </message>
    <message>
        <source>Record %1 was not changed: %2</source>
        <translation>Záznam %1 sa nezmenil: %2</translation>
    </message>
    <message>
        <source>Record %1 was not changed: no connection to the server.</source>
        <translation>Záznam %1 sa nezmenil: žiadne spojenie so serverom.</translation>
    </message>
    <message>
        <source>Record %1 was not deleted: %2</source>
        <translation>Záznam %1 sa neodstránil: %2</translation>
    </message>
    <message>
        <source>Connection lost; the records shown may be out of date.</source>
        <translation>Spojenie sa stratilo; zobrazené záznamy nemusia byť aktuálne.</translation>
    </message>
    <message>
        <source>Demo Server</source>
        <translation>Demo Server</translation>
    </message>
    <message>
        <source>Delete record %1, &quot;%2&quot;? It is gone for every client of the server.</source>
        <translation>Odstrániť záznam %1, „%2“? Zmizne pre všetkých klientov servera.</translation>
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
        <translation>Doba behu:</translation>
    </message>
    <message>
        <source>Clients connected:</source>
        <translation>Pripojení klienti:</translation>
    </message>
    <message>
        <source>Records:</source>
        <translation>Počet záznamov:</translation>
    </message>
    <message>
        <source>Message of the day</source>
        <translation>Správa dňa</translation>
    </message>
    <message>
        <source>No message</source>
        <translation>Žiadna správa</translation>
    </message>
    <message>
        <source>Se&amp;t</source>
        <translation>Nas&amp;taviť</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Udalosti</translation>
    </message>
    <message>
        <source>&amp;Records...</source>
        <translation>Zázna&amp;my...</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>A&amp;ktualizovať</translation>
    </message>
    <message>
        <source>Log in as a&amp;nother user...</source>
        <translation>Prihlásiť sa ako &amp;iný používateľ...</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>Pomo&amp;cník</translation>
    </message>
    <message>
        <source>Logging in as %1...</source>
        <translation>Prihlasovanie ako %1...</translation>
    </message>
    <message>
        <source>The console handed over no connection to the server.</source>
        <translation>Konzola neodovzdala žiadne spojenie so serverom.</translation>
    </message>
    <message>
        <source>Login refused: &quot;%1&quot; is no user name of this server (1 to 32 letters, digits, dots, underscores or hyphens).</source>
        <translation>Prihlásenie odmietnuté: „%1“ nie je používateľské meno tohto servera (1 až 32 písmen, číslic, bodiek, podčiarkovníkov alebo spojovníkov).</translation>
    </message>
    <message>
        <source>Login refused: the password is empty, too long or holds control characters.</source>
        <translation>Prihlásenie odmietnuté: heslo je prázdne, príliš dlhé alebo obsahuje riadiace znaky.</translation>
    </message>
    <message>
        <source>Connected as %1.</source>
        <translation>Prihlásený ako %1.</translation>
    </message>
    <message>
        <source>Demo Server: logged in as %1 on %2.</source>
        <translation>Demo Server: prihlásený ako %1 na %2.</translation>
    </message>
    <message>
        <source>Login refused: wrong user name or password.</source>
        <translation>Prihlásenie odmietnuté: nesprávne používateľské meno alebo heslo.</translation>
    </message>
    <message>
        <source>Login refused: %1</source>
        <translation>Prihlásenie odmietnuté: %1</translation>
    </message>
    <message>
        <source>Connected to %1; logging in as %2.</source>
        <translation>Pripojené k %1; prihlasovanie ako %2.</translation>
    </message>
    <message>
        <source>Log &amp;in again...</source>
        <translation>Znova sa p&amp;rihlásiť...</translation>
    </message>
    <message>
        <source>The message of the day was not changed: %1</source>
        <translation>Správa dňa sa nezmenila: %1</translation>
    </message>
    <message>
        <source>Message of the day removed.</source>
        <translation>Správa dňa bola odstránená.</translation>
    </message>
    <message>
        <source>Message of the day set to &quot;%1&quot;.</source>
        <translation>Správa dňa nastavená na „%1“.</translation>
    </message>
    <message>
        <source>The server did not take the message of the day: %1</source>
        <translation>Server správu dňa neprijal: %1</translation>
    </message>
    <message>
        <source>Connection lost. %1</source>
        <translation>Spojenie stratené. %1</translation>
    </message>
    <message>
        <source>Demo Server on %1: connection lost.</source>
        <translation>Demo Server na %1: spojenie stratené.</translation>
    </message>
</context>
<context>
    <name>DlgDemoLogin</name>
    <message>
        <source>Log in as another user</source>
        <translation>Prihlásiť sa ako iný používateľ</translation>
    </message>
    <message>
        <source>This session ends, and a new one starts with the user name and password below.</source>
        <translation>Táto relácia sa skončí a začne sa nová s nižšie uvedeným používateľským menom a heslom.</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Po&amp;užívateľské meno:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Heslo:</translation>
    </message>
    <message>
        <source>&amp;Log in</source>
        <translation>P&amp;rihlásiť</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Zru&amp;šiť</translation>
    </message>
</context>
</TS>
