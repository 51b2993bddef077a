<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DemoClient</name>
    <message>
        <source>The server closed the connection.</source>
        <translation>Le serveur a fermé la connexion.</translation>
    </message>
    <message>
        <source>The connection to the server broke off: %1</source>
        <translation>La connexion au serveur a été interrompue&#xa0;: %1</translation>
    </message>
    <message>
        <source>The text is empty.</source>
        <translation>Le texte est vide.</translation>
    </message>
    <message>
        <source>The text contains a line break or another control character, which the server does not accept.</source>
        <translation>Le texte contient un saut de ligne ou un autre caractère de contrôle, que le serveur n&apos;accepte pas.</translation>
    </message>
    <message>
        <source>The text is %1 bytes long; the server takes at most %2.</source>
        <translation>Le texte fait %1 octets&#xa0;; le serveur en accepte au plus %2.</translation>
    </message>
    <message>
        <source>The server sent something that is not an answer of the demo protocol.</source>
        <translation>Le serveur a envoyé quelque chose qui n&apos;est pas une réponse du protocole de démonstration.</translation>
    </message>
    <message>
        <source>The server ended the session after a long time without commands.</source>
        <translation>Le serveur a mis fin à la session après une longue période sans commande.</translation>
    </message>
    <message>
        <source>The server is serving as many clients as it can; try again later.</source>
        <translation>Le serveur sert déjà autant de clients qu&apos;il le peut&#xa0;; réessayez plus tard.</translation>
    </message>
    <message>
        <source>The server said: %1</source>
        <translation>Le serveur a répondu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Le serveur n&apos;a pas répondu dans un délai de %1 secondes.</translation>
    </message>
</context>
<context>
    <name>DemoLoginDialog</name>
    <message>
        <source>A user name has 1 to 32 letters, digits, dots, underscores or hyphens.</source>
        <translation>Un nom d&apos;utilisateur compte de 1 à 32 lettres, chiffres, points, traits de soulignement ou traits d&apos;union.</translation>
    </message>
    <message>
        <source>Enter the password: 1 to 256 bytes, no control characters.</source>
        <translation>Saisissez le mot de passe&#xa0;: de 1 à 256 octets, sans caractère de contrôle.</translation>
    </message>
</context>
<context>
    <name>DemoPlugin</name>
    <message>
        <source>Demo Server &amp;Help</source>
        <translation>&amp;Aide de Demo Server</translation>
    </message>
</context>
<context>
    <name>DemoRecordsWindow</name>
    <message>
        <source>Demo Server - Records on %1</source>
        <translation>Demo Server - Enregistrements sur %1</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Text of a new record</source>
        <translation>Texte d&apos;un nouvel enregistrement</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>S&amp;upprimer</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>Ac&amp;tualiser</translation>
    </message>
    <message>
        <source>Waiting for the login...</source>
        <translation>En attente de l&apos;ouverture de session...</translation>
    </message>
    <message>
        <source>The server did not send its records: %1</source>
        <translation>Le serveur n&apos;a pas envoyé ses enregistrements&#xa0;: %1</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 enregistrement</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n enregistrement</numerusform>
            <numerusform>%n enregistrements</numerusform>
        </translation>
    </message>
    <message>
        <source>The record was not added: %1</source>
        <translation>L&apos;enregistrement n&apos;a pas été ajouté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Record %1 was not changed: %2</source>
        <translation>L&apos;enregistrement %1 n&apos;a pas été modifié&#xa0;: %2</translation>
    </message>
    <message>
        <source>Record %1 was not changed: no connection to the server.</source>
        <translation>L&apos;enregistrement %1 n&apos;a pas été modifié&#xa0;: aucune connexion au serveur.</translation>
    </message>
    <message>
        <source>Record %1 was not deleted: %2</source>
        <translation>L&apos;enregistrement %1 n&apos;a pas été supprimé&#xa0;: %2</translation>
    </message>
    <message>
        <source>Connection lost; the records shown may be out of date.</source>
        <translation>Connexion perdue&#xa0;; les enregistrements affichés ne sont peut-être plus à jour.</translation>
    </message>
    <message>
        <source>Demo Server</source>
        <translation>Demo Server</translation>
    </message>
    <message>
        <source>Delete record %1, &quot;%2&quot;? It is gone for every client of the server.</source>
        <translation>Supprimer l&apos;enregistrement %1, « %2 » ? Il disparaît pour tous les clients du serveur.</translation>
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
        <translation>%1 j %2 h</translation>
    </message>
    <message>
        <source>Demo Server - %1 on %2</source>
        <translation>Demo Server - %1 sur %2</translation>
    </message>
    <message>
        <source>Demo Server</source>
        <translation>Demo Server</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Running for:</source>
        <translation>Actif depuis&#xa0;:</translation>
    </message>
    <message>
        <source>Clients connected:</source>
        <translation>Clients connectés&#xa0;:</translation>
    </message>
    <message>
        <source>Records:</source>
        <translation>Enregistrements&#xa0;:</translation>
    </message>
    <message>
        <source>Message of the day</source>
        <translation>Message du jour</translation>
    </message>
    <message>
        <source>No message</source>
        <translation>Aucun message</translation>
    </message>
    <message>
        <source>Se&amp;t</source>
        <translation>&amp;Définir</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>&amp;Records...</source>
        <translation>&amp;Enregistrements...</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>Ac&amp;tualiser</translation>
    </message>
    <message>
        <source>Log in as a&amp;nother user...</source>
        <translation>Changer d&apos;&amp;utilisateur...</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Logging in as %1...</source>
        <translation>Ouverture de session en tant que %1...</translation>
    </message>
    <message>
        <source>The console handed over no connection to the server.</source>
        <translation>La console n&apos;a transmis aucune connexion au serveur.</translation>
    </message>
    <message>
        <source>Login refused: &quot;%1&quot; is no user name of this server (1 to 32 letters, digits, dots, underscores or hyphens).</source>
        <translation>Ouverture de session refusée&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un nom d&apos;utilisateur de ce serveur (de 1 à 32 lettres, chiffres, points, traits de soulignement ou traits d&apos;union).</translation>
    </message>
    <message>
        <source>Login refused: the password is empty, too long or holds control characters.</source>
        <translation>Ouverture de session refusée&#xa0;: le mot de passe est vide, trop long ou contient des caractères de contrôle.</translation>
    </message>
    <message>
        <source>Connected as %1.</source>
        <translation>Connecté en tant que %1.</translation>
    </message>
    <message>
        <source>Demo Server: logged in as %1 on %2.</source>
        <translation>Demo Server&#xa0;: session ouverte en tant que %1 sur %2.</translation>
    </message>
    <message>
        <source>Login refused: wrong user name or password.</source>
        <translation>Ouverture de session refusée&#xa0;: nom d&apos;utilisateur ou mot de passe incorrect.</translation>
    </message>
    <message>
        <source>Login refused: %1</source>
        <translation>Ouverture de session refusée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Connected to %1; logging in as %2.</source>
        <translation>Connecté à %1&#xa0;; ouverture de session en tant que %2.</translation>
    </message>
    <message>
        <source>Log &amp;in again...</source>
        <translation>R&amp;ouvrir la session...</translation>
    </message>
    <message>
        <source>The message of the day was not changed: %1</source>
        <translation>Le message du jour n&apos;a pas été modifié&#xa0;: %1</translation>
    </message>
    <message>
        <source>Message of the day removed.</source>
        <translation>Message du jour supprimé.</translation>
    </message>
    <message>
        <source>Message of the day set to &quot;%1&quot;.</source>
        <translation>Message du jour défini sur «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The server did not take the message of the day: %1</source>
        <translation>Le serveur n&apos;a pas accepté le message du jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Connection lost. %1</source>
        <translation>Connexion perdue. %1</translation>
    </message>
    <message>
        <source>Demo Server on %1: connection lost.</source>
        <translation>Demo Server sur %1&#xa0;: connexion perdue.</translation>
    </message>
</context>
<context>
    <name>DlgDemoLogin</name>
    <message>
        <source>Log in as another user</source>
        <translation>Changer d&apos;utilisateur</translation>
    </message>
    <message>
        <source>This session ends, and a new one starts with the user name and password below.</source>
        <translation>Cette session prend fin et une nouvelle commence avec le nom d&apos;utilisateur et le mot de passe ci‑dessous.</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe :</translation>
    </message>
    <message>
        <source>&amp;Log in</source>
        <translation>&amp;Ouvrir la session</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;uler</translation>
    </message>
</context>
</TS>
