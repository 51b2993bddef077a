<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BookmarkFile</name>
    <message>
        <source>Writing the bookmark file failed.</source>
        <translation>L&apos;écriture du fichier de signets a échoué.</translation>
    </message>
    <message numerus="yes">
        <source>The bookmark file %1 is damaged: %n lines could not be read, so some bookmarks may be missing.</source>
        <translation>
            <numerusform>Le fichier de signets %1 est endommagé&#xa0;: %n ligne n&apos;a pas pu être lue, certains signets peuvent donc manquer.</numerusform>
            <numerusform>Le fichier de signets %1 est endommagé&#xa0;: %n lignes n&apos;ont pas pu être lues, certains signets peuvent donc manquer.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file as it was has been kept as %1.</source>
        <translation>Le fichier a été conservé dans son état d&apos;origine sous %1.</translation>
    </message>
    <message>
        <source>A copy of the bookmark file could not be kept as %1 (%2), so the file was left as it is.</source>
        <translation>Impossible de conserver une copie du fichier de signets sous %1 (%2)&#xa0;; le fichier a donc été laissé tel quel.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Le fichier est trop volumineux.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: one line could not be read, so some bookmarks may be missing.</source>
        <translation>Le fichier de signets %1 est endommagé&#xa0;: une ligne n&apos;a pas pu être lue, certains signets peuvent donc manquer.</translation>
    </message>
    <message>
        <source>there is a folder in its place.</source>
        <translation>un dossier se trouve à sa place.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB.</source>
        <translation>il dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>The bookmark file would take %1 MB, more than the %2 MB the console reads back, so it was left as it is.</source>
        <translation>Le fichier de signets occuperait %1 Mo, plus que les %2 Mo que la console sait relire ; il a donc été laissé tel quel.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be moved to %2 (%3), so it was left as it is.</source>
        <translation>Le fichier de signets %1 n’a pas pu être déplacé vers %2 (%3) ; il a donc été laissé tel quel.</translation>
    </message>
    <message>
        <source>The backup %1 keeps the bookmarks in their earlier form: it could be neither replaced nor removed (%2). Remove it yourself.</source>
        <translation>La sauvegarde %1 conserve les signets sous leur forme antérieure : elle n’a pu être ni remplacée ni supprimée (%2). Supprimez-la vous-même.</translation>
    </message>
    <message>
        <source>The bookmark file %1 cannot be read: %2</source>
        <translation>Le fichier de signets %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The console asks before it saves bookmarks in its place.</source>
        <translation>La console demandera avant d’enregistrer des signets à sa place.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be read whole when the console started.

Save anyway moves it to %2 and saves the bookmarks shown now in its place.</source>
        <translation>Le fichier de signets %1 n’a pas pu être lu en entier au démarrage de la console.

Enregistrer quand même le déplace vers %2 et enregistre à sa place les signets affichés maintenant.</translation>
    </message>
    <message>
        <source>A copy of it could not be kept (%1).</source>
        <translation>Une copie n’a pas pu en être conservée (%1).</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: its first line is missing, so its encrypted bookmarks cannot be read. The console leaves it as it is.</source>
        <translation>Le fichier de signets %1 est endommagé : sa première ligne manque, ses signets chiffrés ne peuvent donc pas être lus. La console le laisse tel quel.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was damaged when the console read it, so some bookmarks may be missing. The file as it was is kept as %2.

Save the bookmarks shown now in its place?</source>
        <translation>Le fichier de signets %1 était endommagé lorsque la console l’a lu ; des signets peuvent donc manquer. Le fichier tel qu’il était est conservé sous %2.

Enregistrer à sa place les signets affichés maintenant ?</translation>
    </message>
    <message>
        <source>The bookmark file %1 cannot be read.</source>
        <translation>Le fichier de signets %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist.</source>
        <translation>%1 est un lien vers %2, qui n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is not a file of yours, so the console neither reads nor writes it.</source>
        <translation>%1 est un lien vers %2, qui n&apos;est pas un fichier vous appartenant&#xa0;; la console ne le lit donc pas et n&apos;y écrit pas.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used (%2).</source>
        <translation>Le fichier de verrou %1 ne peut pas être utilisé (%2).</translation>
    </message>
    <message>
        <source>Another console has been saving the bookmark file %1 for a while. Try again in a moment.</source>
        <translation>Une autre console enregistre le fichier de signets %1 depuis un moment. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>it is not a plain file (a pipe, a device or a socket is in its place).</source>
        <translation>ce n&apos;est pas un fichier ordinaire (un tube, un périphérique ou un socket se trouve à sa place).</translation>
    </message>
    <message>
        <source>The bookmark file %1 is in a weaker form than it was.

Save anyway moves it to %2 and saves the bookmarks shown now in its place.</source>
        <translation>Le fichier de signets %1 est sous une forme plus faible qu&apos;auparavant.

Enregistrer quand même le déplace vers %2 et enregistre à sa place les signets affichés maintenant.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was %2, and this save would write it %3, a weaker form.

Save it in the weaker form anyway?</source>
        <translation>Le fichier de signets %1 était %2, et cet enregistrement l&apos;écrirait %3, une forme plus faible.

L&apos;enregistrer quand même sous cette forme plus faible&#xa0;?</translation>
    </message>
    <message>
        <source>Some texts are longer than a line of the bookmark file can hold and would be shortened:

%1

Save them shortened?</source>
        <translation>Certains textes sont plus longs que ce qu&apos;une ligne du fichier de signets peut contenir et seraient raccourcis&#xa0;:

%1

Les enregistrer raccourcis&#xa0;?</translation>
    </message>
    <message>
        <source>The console could not note how the bookmark file is protected (%1).</source>
        <translation>La console n&apos;a pas pu noter comment le fichier de signets est protégé (%1).</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>sealed under a passphrase</source>
        <translation>scellé par une phrase secrète</translation>
    </message>
    <message>
        <source>encrypted under a passphrase</source>
        <translation>chiffré par une phrase secrète</translation>
    </message>
    <message>
        <source>without a passphrase</source>
        <translation>sans phrase secrète</translation>
    </message>
    <message>
        <source>The bookmark file %1 was %2 when this console last used it, but it is now %3. Someone may have put another file in its place, with servers of their choosing.

Open it only if you made this change yourself.</source>
        <translation>Le fichier de signets %1 était %2 lors de sa dernière utilisation par cette console, mais il est maintenant %3. Quelqu&apos;un a peut-être mis un autre fichier à sa place, avec des serveurs de son choix.

Ne l&apos;ouvrez que si vous avez fait ce changement vous-même.</translation>
    </message>
    <message>
        <source>Another console saved the bookmark file %1 %2 since this one read it. Enter its passphrase to save your changes together with theirs.</source>
        <translation>Une autre console a enregistré le fichier de signets %1, désormais %2, depuis que celle-ci l&apos;a lu. Saisissez sa phrase secrète pour enregistrer vos modifications avec les siennes.</translation>
    </message>
    <message>
        <source>Another console saved the bookmark file %1 since this one read it, and changed some of the same bookmarks as you did here:

%2

Their other changes and yours are both kept. Which version of these should stay?</source>
        <translation>Une autre console a enregistré le fichier de signets %1 depuis que celle-ci l&apos;a lu, et a modifié certains des signets que vous avez modifiés ici&#xa0;:

%2

Ses autres modifications et les vôtres sont toutes conservées. Quelle version de ces signets doit rester&#xa0;?</translation>
    </message>
    <message>
        <source>The bookmark file %1 was changed by another program since this console read it, and the console cannot bring the changes together with yours%2.

Save anyway moves that file to %3 and saves the bookmarks shown now in its place.</source>
        <translation>Le fichier de signets %1 a été modifié par un autre programme depuis que cette console l&apos;a lu, et la console ne peut pas fusionner ces modifications avec les vôtres%2.

Enregistrer quand même déplace ce fichier vers %3 et enregistre à sa place les signets affichés maintenant.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read.</source>
        <translation>La sauvegarde %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <source>A bookmark file %1 has appeared meanwhile; the backup was left as it is.</source>
        <translation>Un fichier de signets %1 est apparu entre-temps&#xa0;; la sauvegarde a été laissée telle quelle.</translation>
    </message>
    <message>
        <source>There is not enough memory to derive the key of the bookmark file.</source>
        <translation>La mémoire ne suffit pas pour dériver la clé du fichier de signets.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was written by a newer version of the console, in a form this version cannot read.</source>
        <translation>Le fichier de signets %1 a été écrit par une version plus récente de la console, sous une forme que cette version ne sait pas lire.</translation>
    </message>
    <message>
        <source>The bookmark file %1 asks for more work to unlock than the console allows (%2 passes over %3 MiB), so it was not opened.</source>
        <translation>Le fichier de signets %1 demande plus de travail pour être déverrouillé que la console ne le permet (%2 passes sur %3 Mio) ; il n’a donc pas été ouvert.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be opened: %2.</source>
        <translation>Le fichier de signets %1 n’a pas pu être ouvert : %2.</translation>
    </message>
    <message>
        <source>The file was left as it is.</source>
        <translation>Le fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>wrong passphrase or damaged file</source>
        <translation>phrase secrète erronée ou fichier endommagé</translation>
    </message>
</context>
<context>
    <name>BookmarkSaving</name>
    <message>
        <source>Keep the version of this console</source>
        <translation>Garder la version de cette console</translation>
    </message>
    <message>
        <source>Keep the other console&apos;s</source>
        <translation>Garder celle de l&apos;autre console</translation>
    </message>
    <message>
        <source>These copies of the bookmark file, kept when it was found damaged, are not protected by the new passphrase:

%1

Remove them?</source>
        <translation>Ces copies du fichier de signets, conservées lorsqu&apos;il a été trouvé endommagé, ne sont pas protégées par la nouvelle phrase secrète&#xa0;:

%1

Les supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Les garder</translation>
    </message>
    <message>
        <source>The bookmark file %1 is missing, but its backup %2 is there.

Restore the bookmarks from the backup?</source>
        <translation>Le fichier de signets %1 est absent, mais sa sauvegarde %2 est là.

Restaurer les signets à partir de la sauvegarde&#xa0;?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Start without bookmarks</source>
        <translation>Démarrer sans signets</translation>
    </message>
    <message>
        <source>If you open it, the passphrase kept in the desktop keyring seals it again at the next save.</source>
        <translation>Si vous l&apos;ouvrez, la phrase secrète conservée dans le trousseau du bureau le scellera de nouveau au prochain enregistrement.</translation>
    </message>
    <message>
        <source>Open it anyway</source>
        <translation>L&apos;ouvrir quand même</translation>
    </message>
    <message>
        <source>Leave it closed</source>
        <translation>Ne pas l&apos;ouvrir</translation>
    </message>
</context>
<context>
    <name>Bookmarks</name>
    <message>
        <source>Bookmarks toolbar</source>
        <translation>Barre de signets</translation>
    </message>
    <message>
        <source>Bookmarks menu</source>
        <translation>Menu des signets</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Application inconnue</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>New &amp;item</source>
        <translation>&amp;Nouveau signet</translation>
    </message>
    <message>
        <source>New &amp;folder</source>
        <translation>Nouveau &amp;dossier</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <source>D&amp;own</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>New connection</source>
        <translation>Nouvelle connexion</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>The folder is not empty</source>
        <translation>Le dossier n&apos;est pas vide</translation>
    </message>
    <message>
        <source>Filter by name, host, user or folder</source>
        <translation>Filtrer par nom, hôte, utilisateur ou dossier</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Résultats&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Tovan Administration Console</source>
        <translation>Console d&apos;administration Tovan</translation>
    </message>
    <message>
        <source>Server Administration</source>
        <translation>Administration de serveurs</translation>
    </message>
    <message>
        <source>Connect to server applications on this computer or a remote host and administer them</source>
        <translation>Se connecter à des applications serveur sur cet ordinateur ou sur un hôte distant et les administrer</translation>
    </message>
    <message>
        <source>administration;server;remote;console;plug-in;</source>
        <translation>administration;serveur;distant;console;module;</translation>
    </message>
    <message>
        <source>Administer server applications through their plug-ins</source>
        <translation>Administrer des applications serveur à l&apos;aide de leurs modules</translation>
    </message>
    <message>
        <source>The Tovan Administration Console connects to a server application on this computer or on a remote host, reads the server&apos;s greeting and hands the connection to the administration plug-in made for that application and version. The plug-in&apos;s windows open in the console&apos;s workspace.</source>
        <translation>La console d&apos;administration Tovan se connecte à une application serveur sur cet ordinateur ou sur un hôte distant, lit le message d&apos;accueil du serveur et confie la connexion au module d&apos;administration conçu pour cette application et cette version. Les fenêtres du module s&apos;ouvrent dans l&apos;espace de travail de la console.</translation>
    </message>
    <message>
        <source>Connect by host, user and password, from the connection history or from a bookmark</source>
        <translation>Connexion par hôte, utilisateur et mot de passe, depuis l&apos;historique des connexions ou depuis un signet</translation>
    </message>
    <message>
        <source>Bookmarks in menus and on a toolbar, optionally encrypted under a passphrase</source>
        <translation>Des signets dans les menus et sur une barre d&apos;outils, chiffrés au besoin par une phrase secrète</translation>
    </message>
    <message>
        <source>Several connections side by side, tiled or cascaded in one workspace</source>
        <translation>Plusieurs connexions côte à côte, en mosaïque ou en cascade dans un même espace de travail</translation>
    </message>
    <message>
        <source>Plug-in modules found beside the program, each with its own translation and help</source>
        <translation>Des modules trouvés à côté du programme, chacun avec sa propre traduction et sa propre aide</translation>
    </message>
    <message>
        <source>A demo server and its plug-in to try the console with</source>
        <translation>Un serveur de démonstration et son module pour essayer la console</translation>
    </message>
    <message>
        <source>The main window with a demo server session</source>
        <translation>La fenêtre principale avec une session du serveur de démonstration</translation>
    </message>
    <message>
        <source>The connect dialog</source>
        <translation>La boîte de dialogue de connexion</translation>
    </message>
    <message>
        <source>The bookmark manager</source>
        <translation>Le gestionnaire de signets</translation>
    </message>
</context>
<context>
    <name>DesktopKeyring</name>
    <message>
        <source>The desktop keyring did not answer.</source>
        <translation>Le trousseau du bureau n’a pas répondu.</translation>
    </message>
    <message>
        <source>No desktop session bus is running.</source>
        <translation>Aucun bus de session du bureau n’est en cours d’exécution.</translation>
    </message>
    <message>
        <source>No desktop keyring service is running.</source>
        <translation>Aucun service de trousseau du bureau n’est en cours d’exécution.</translation>
    </message>
    <message>
        <source>The desktop keyring is locked, so the passphrase it may keep cannot be used.</source>
        <translation>Le trousseau du bureau est verrouillé&#xa0;; la phrase secrète qu&apos;il conserve peut-être ne peut donc pas être utilisée.</translation>
    </message>
    <message>
        <source>The desktop keyring could not be reached: %1</source>
        <translation>Impossible de joindre le trousseau du bureau&#xa0;: %1</translation>
    </message>
    <message>
        <source>The passphrase the desktop keyring keeps no longer opens the bookmark file.</source>
        <translation>La phrase secrète conservée dans le trousseau du bureau n&apos;ouvre plus le fichier de signets.</translation>
    </message>
    <message>
        <source>The desktop keyring is locked, so whether it keeps the passphrase is not known.</source>
        <translation>Le trousseau du bureau est verrouillé&#xa0;; on ne sait donc pas s&apos;il conserve la phrase secrète.</translation>
    </message>
</context>
<context>
    <name>EnterPassword</name>
    <message>
        <source>Incorrect password</source>
        <translation>Phrase secrète incorrecte</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
</context>
<context>
    <name>MenuFit</name>
    <message>
        <source>More...</source>
        <translation>Plus...</translation>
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
        <translation>Modules de plug-in</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>ID d&apos;application</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>&amp;Modules:</source>
        <translation>&amp;Modules&#xa0;:</translation>
    </message>
    <message>
        <source>Details of the selected modules</source>
        <translation>Détails des modules sélectionnés</translation>
    </message>
    <message>
        <source>&amp;Details:</source>
        <translation>&amp;Détails&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Copier les détails</translation>
    </message>
    <message>
        <source>Copies the details of the selected modules as plain text (%1)</source>
        <translation>Copie les détails des modules sélectionnés en texte brut (%1)</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1.%2 (build %3)</source>
        <translation>%1.%2 (build %3)</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <source>Loaded, one session</source>
        <translation>Chargé, une session</translation>
    </message>
    <message numerus="yes">
        <source>Loaded, %n sessions</source>
        <translation>
            <numerusform>Chargé, %n session</numerusform>
            <numerusform>Chargé, %n sessions</numerusform>
        </translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Chargé</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Chemin&#xa0;: %1</translation>
    </message>
    <message>
        <source>State: %1</source>
        <translation>État&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Raison&#xa0;: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>Application ID: %1</source>
        <translation>ID d&apos;application&#xa0;: %1</translation>
    </message>
    <message>
        <source>Library version: %1</source>
        <translation>Version de la bibliothèque&#xa0;: %1</translation>
    </message>
    <message>
        <source>read from its metadata record</source>
        <translation>lues dans son enregistrement de métadonnées</translation>
    </message>
    <message>
        <source>from its init function, run in a separate process</source>
        <translation>fournies par sa fonction d&apos;initialisation, exécutée dans un processus distinct</translation>
    </message>
    <message>
        <source>remembered from an earlier start</source>
        <translation>mémorisées lors d&apos;un démarrage précédent</translation>
    </message>
    <message>
        <source>none, the module was refused before any was read</source>
        <translation>aucune, le module a été refusé avant leur lecture</translation>
    </message>
    <message>
        <source>Metadata: %1</source>
        <translation>Métadonnées&#xa0;: %1</translation>
    </message>
    <message>
        <source>No plug-in module was found in the program folder.</source>
        <translation>Aucun module de plug-in n&apos;a été trouvé dans le dossier du programme.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tovan Administration Console</source>
        <translation>Console d&apos;administration Tovan</translation>
    </message>
    <message>
        <source>No appropriate administration plugin found.
Server requires major version %1, minor version %2, and Vextor version %3.</source>
        <translation>Aucun plug-in d&apos;administration approprié n&apos;a été trouvé.
Le serveur requiert la version majeure %1, la version mineure %2 et la version Vextor %3.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered wrong host name or IP address of server application
- failure along the network path to the server application
- IP traffic is blocked along the network path to the server application</source>
        <translation>Causes possibles&#xa0;:
- le nom d&apos;hôte ou l&apos;adresse IP de l&apos;application serveur est incorrect
- une panne sur le chemin réseau vers l&apos;application serveur
- le trafic IP est bloqué sur le chemin réseau vers l&apos;application serveur</translation>
    </message>
    <message>
        <source>Server uses different library version.</source>
        <translation>Le serveur utilise une autre version de la bibliothèque.</translation>
    </message>
    <message>
        <source>Possible reasons:
- version of your client doesn&apos;t match to the version of the server</source>
        <translation>Causes possibles&#xa0;:
- la version de votre client ne correspond pas à celle du serveur</translation>
    </message>
    <message>
        <source>Too many connections.</source>
        <translation>Trop de connexions.</translation>
    </message>
    <message>
        <source>Possible reasons:
- too many clients connected to the server, wait for a while and try again</source>
        <translation>Causes possibles&#xa0;:
- trop de clients sont connectés au serveur&#xa0;; patientez un moment, puis réessayez</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Échec de l&apos;authentification.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered wrong username or password
- you don&apos;t have permission to connect the server application</source>
        <translation>Causes possibles&#xa0;:
- le nom d&apos;utilisateur ou le mot de passe est incorrect
- vous n&apos;êtes pas autorisé à vous connecter à l&apos;application serveur</translation>
    </message>
    <message>
        <source>Connection was refused.</source>
        <translation>La connexion a été refusée.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered wrong host name or IP address of server application
- server application is not running on specified host machine
- server application does not allow connection over the network
- IP traffic is blocked along the network path to the server application</source>
        <translation>Causes possibles&#xa0;:
- le nom d&apos;hôte ou l&apos;adresse IP de l&apos;application serveur est incorrect
- l&apos;application serveur n&apos;est pas en cours d&apos;exécution sur l&apos;hôte indiqué
- l&apos;application serveur n&apos;autorise pas les connexions par le réseau
- le trafic IP est bloqué sur le chemin réseau vers l&apos;application serveur</translation>
    </message>
    <message>
        <source>Connection has failed with error code %1.</source>
        <translation>La connexion a échoué avec le code d&apos;erreur %1.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Le serveur n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>Possible reasons:
- the program on that port is not the server application
- the server application is busy or does not respond
- a firewall drops the traffic without refusing it
- the network path to the server application is very slow</source>
        <translation>Causes possibles&#xa0;:
- le programme sur ce port n&apos;est pas l&apos;application serveur
- l&apos;application serveur est occupée ou ne répond pas
- un pare-feu rejette le trafic sans le refuser
- le chemin réseau vers l&apos;application serveur est très lent</translation>
    </message>
    <message>
        <source>The host name could not be found.</source>
        <translation>Le nom d&apos;hôte est introuvable.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered a wrong host name
- the name server cannot be reached from this computer</source>
        <translation>Causes possibles&#xa0;:
- vous avez saisi un nom d&apos;hôte erroné
- le serveur de noms n&apos;est pas joignable depuis cet ordinateur</translation>
    </message>
    <message>
        <source>Possible reasons:
- this computer has run out of network connections or open files; close some sessions or programs and try again</source>
        <translation>Causes possibles&#xa0;:
- cet ordinateur n&apos;a plus de connexions réseau ou de fichiers ouverts disponibles&#xa0;; fermez des sessions ou des programmes, puis réessayez</translation>
    </message>
    <message>
        <source>the attempt was interrupted</source>
        <translation>la tentative a été interrompue</translation>
    </message>
    <message>
        <source>bad socket descriptor</source>
        <translation>descripteur de socket incorrect</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>bad address</source>
        <translation>adresse incorrecte</translation>
    </message>
    <message>
        <source>invalid argument</source>
        <translation>argument non valide</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>address family not supported</source>
        <translation>famille d&apos;adresses non prise en charge</translation>
    </message>
    <message>
        <source>address already in use</source>
        <translation>adresse déjà utilisée</translation>
    </message>
    <message>
        <source>address not available</source>
        <translation>adresse non disponible</translation>
    </message>
    <message>
        <source>the network is down</source>
        <translation>le réseau est hors service</translation>
    </message>
    <message>
        <source>the network is unreachable</source>
        <translation>le réseau est inaccessible</translation>
    </message>
    <message>
        <source>the network dropped the connection</source>
        <translation>le réseau a interrompu la connexion</translation>
    </message>
    <message>
        <source>the connection was aborted</source>
        <translation>la connexion a été abandonnée</translation>
    </message>
    <message>
        <source>no buffer space available</source>
        <translation>aucun espace de tampon disponible</translation>
    </message>
    <message>
        <source>the socket is not connected</source>
        <translation>le socket n&apos;est pas connecté</translation>
    </message>
    <message>
        <source>the host is down</source>
        <translation>l&apos;hôte est hors service</translation>
    </message>
    <message>
        <source>the host is unreachable</source>
        <translation>l&apos;hôte est inaccessible</translation>
    </message>
    <message>
        <source>The server closed the connection before its greeting was complete (connection reset, error code %1).</source>
        <translation>Le serveur a fermé la connexion avant la fin de son message d&apos;accueil (connexion réinitialisée, code d&apos;erreur %1).</translation>
    </message>
    <message>
        <source>Possible reasons:
- the program on that port is not the server application
- the server application ended or refused the client while connecting
- a firewall or proxy along the network path cut the connection</source>
        <translation>Causes possibles&#xa0;:
- le programme sur ce port n&apos;est pas l&apos;application serveur
- l&apos;application serveur s&apos;est arrêtée ou a refusé le client pendant la connexion
- un pare-feu ou un proxy sur le chemin réseau a coupé la connexion</translation>
    </message>
    <message>
        <source>Connection has failed: %1 (error code %2).</source>
        <translation>La connexion a échoué&#xa0;: %1 (code d&apos;erreur %2).</translation>
    </message>
    <message>
        <source>Failed to connect to the server application at %1:%2.</source>
        <translation>Impossible de se connecter à l&apos;application serveur sur %1:%2.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
</context>
<context>
    <name>QuickConnect</name>
    <message>
        <source>The bookmarks are locked and are not searched.</source>
        <translation>Les signets sont verrouillés et ne sont pas parcourus.</translation>
    </message>
    <message>
        <source>Bookmarks menu</source>
        <translation>Menu des signets</translation>
    </message>
    <message>
        <source>Bookmarks toolbar</source>
        <translation>Barre de signets</translation>
    </message>
    <message>
        <source>Plug-in not installed</source>
        <translation>Plug-in non installé</translation>
    </message>
    <message>
        <source>Recent host</source>
        <translation>Hôte récent</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>Session ouverte</translation>
    </message>
    <message>
        <source>Quick connect</source>
        <translation>Connexion rapide</translation>
    </message>
    <message>
        <source>Server name, host, user or folder</source>
        <translation>Nom du serveur, hôte, utilisateur ou dossier</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The application id &quot;%1&quot; given on the command line is not a number.</source>
        <translation>L&apos;identifiant d&apos;application «&#xa0;%1&#xa0;» indiqué sur la ligne de commande n&apos;est pas un nombre.</translation>
    </message>
</context>
<context>
    <name>StrongProtection</name>
    <message>
        <source>The bookmark file has strong protection. Without it, the file is written in a form that older versions of the console can read and that protects it far less.

Write the bookmark file without strong protection?</source>
        <translation>Le fichier de signets bénéficie d’une protection forte. Sans elle, le fichier est écrit sous une forme que les versions plus anciennes de la console savent lire et qui le protège bien moins.

Écrire le fichier de signets sans protection forte ?</translation>
    </message>
    <message>
        <source>&amp;Remove strong protection</source>
        <translation>&amp;Retirer la protection forte</translation>
    </message>
</context>
<context>
    <name>TDlgAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Installed plugins</source>
        <translation>Plug-ins installés</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Plugin version</source>
        <translation>Version du plug-in</translation>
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
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Lists every plug-in module file and why a module was refused</source>
        <translation>Liste tous les fichiers de modules de plug-in et indique pourquoi un module a été refusé</translation>
    </message>
    <message>
        <source>&amp;Plug-ins...</source>
        <translation>Plug-&amp;ins...</translation>
    </message>
</context>
<context>
    <name>TDlgConnect</name>
    <message>
        <source>Connect to server</source>
        <translation>Connexion au serveur</translation>
    </message>
    <message>
        <source>Server Application to manage:</source>
        <translation>Application serveur à administrer&#xa0;:</translation>
    </message>
    <message>
        <source>Server Application is running on :</source>
        <translation>L&apos;application serveur s&apos;exécute sur&#xa0;:</translation>
    </message>
    <message>
        <source>This computer (local)</source>
        <translation>Cet ordinateur (local)</translation>
    </message>
    <message>
        <source>Remote computer (DNS name or IP address)</source>
        <translation>Un ordinateur distant (nom DNS ou adresse IP)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte&#xa0;:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Co&amp;nnect</source>
        <translation>&amp;Connecter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Enter the name or IP address of the remote computer.</source>
        <translation>Saisissez le nom ou l&apos;adresse IP de l&apos;ordinateur distant.</translation>
    </message>
</context>
<context>
    <name>TDlgFailed</name>
    <message>
        <source>Tovan Administration Console</source>
        <translation>Console d&apos;administration Tovan</translation>
    </message>
    <message>
        <source>Failed to connect to the server application.</source>
        <translation>Impossible de se connecter à l&apos;application serveur.</translation>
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
        <translation>Options</translation>
    </message>
    <message>
        <source>Start Up</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Show connect dialog</source>
        <translation>Afficher le dialogue de connexion</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Écran d&apos;accueil</translation>
    </message>
    <message>
        <source>Show main splash screen</source>
        <translation>Afficher l&apos;écran d&apos;accueil de la console</translation>
    </message>
    <message>
        <source>Show plug-in&apos;s splash screen</source>
        <translation>Afficher l&apos;écran d&apos;accueil du plug-in</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Preferred Language</source>
        <translation>Langue préférée</translation>
    </message>
    <message>
        <source>First:</source>
        <translation>Première&#xa0;:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovaque</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Second:</source>
        <translation>Seconde&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>WndAMain</name>
    <message>
        <source>&amp;Connect...</source>
        <translation>Se &amp;connecter...</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>Se &amp;déconnecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Quitte l&apos;application</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>About this Application</source>
        <translation>À propos de cette application</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>A&amp;ction</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenêtre</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>&amp;Signets</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Prêt.</translation>
    </message>
    <message>
        <source>Connection failed (server application runs old communication library)</source>
        <translation>Échec de la connexion (l&apos;application serveur utilise une ancienne bibliothèque de communication)</translation>
    </message>
    <message>
        <source>No administration plugin module loaded</source>
        <translation>Aucun plug-in d&apos;administration n&apos;est chargé</translation>
    </message>
    <message>
        <source>&amp;Manage bookmarks...</source>
        <translation>&amp;Gérer les signets...</translation>
    </message>
    <message>
        <source>No administration plugin module loaded!</source>
        <translation>Aucun plug-in d&apos;administration n&apos;est chargé&#xa0;!</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Application inconnue</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>&amp;Windows...</source>
        <translation>&amp;Fenêtres...</translation>
    </message>
    <message>
        <source>Changes in language settings require restart of Administration Console.</source>
        <translation>Les modifications des paramètres de langue ne prendront effet qu&apos;après le redémarrage de la console d&apos;administration.</translation>
    </message>
    <message>
        <source>%1.%2 (build %3)</source>
        <translation>%1.%2 (build %3)</translation>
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
        <translation>les développeurs de Tovan</translation>
    </message>
    <message>
        <source>Bookmark file not found</source>
        <translation>Fichier de signets introuvable</translation>
    </message>
    <message>
        <source>Bad bookmark file</source>
        <translation>Fichier de signets non valide</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Les phrases secrètes ne correspondent pas&#xa0;!</translation>
    </message>
    <message>
        <source>The bookmarks were not saved.

%1</source>
        <translation>Les signets n&apos;ont pas été enregistrés.

%1</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>sans nom</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>No administration plugin for the application id %1 is installed.</source>
        <translation>Aucun plug-in d&apos;administration n&apos;est installé pour l&apos;identifiant d&apos;application %1.</translation>
    </message>
    <message>
        <source>The administration plugin &quot;%1&quot; could not be started: its module is missing, damaged or not a plugin for this console.</source>
        <translation>Le plug-in d&apos;administration «&#xa0;%1&#xa0;» n&apos;a pas pu être démarré&#xa0;: son module est absent, endommagé ou n&apos;est pas un plug-in pour cette console.</translation>
    </message>
    <message>
        <source>&amp;Quick connect...</source>
        <translation>Connexion &amp;rapide...</translation>
    </message>
    <message>
        <source>Find a server by typing and connect to it</source>
        <translation>Trouver un serveur en tapant et s&apos;y connecter</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>An encrypted bookmark file holds shorter texts. These bookmarks will be shortened to fit:

%1

Set the passphrase and shorten them?</source>
        <translation>Un fichier de signets chiffré contient des textes plus courts. Ces signets seront raccourcis pour tenir :

%1

Définir la phrase secrète et les raccourcir ?</translation>
    </message>
    <message>
        <source>Shorten and encrypt</source>
        <translation>Raccourcir et chiffrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Enregistrer quand même</translation>
    </message>
    <message>
        <source>The passphrase could not be kept in the desktop keyring.

%1</source>
        <translation>La phrase secrète n’a pas pu être conservée dans le trousseau du bureau.

%1</translation>
    </message>
    <message>
        <source>The passphrase could not be removed from the desktop keyring.

%1</source>
        <translation>La phrase secrète n’a pas pu être retirée du trousseau du bureau.

%1</translation>
    </message>
    <message>
        <source>&amp;Plug-ins...</source>
        <translation>Plug-&amp;ins...</translation>
    </message>
    <message>
        <source>Lists every plug-in module file and why a module was refused</source>
        <translation>Liste tous les fichiers de modules de plug-in et indique pourquoi un module a été refusé</translation>
    </message>
    <message>
        <source>One plug-in module was refused: see Help &gt; Plug-ins.</source>
        <translation>Un module de plug-in a été refusé&#xa0;: voir Aide &gt; Plug-ins.</translation>
    </message>
    <message numerus="yes">
        <source>%n plug-in modules were refused: see Help &gt; Plug-ins.</source>
        <translation>
            <numerusform>%n module de plug-in a été refusé&#xa0;: voir Aide &gt; Plug-ins.</numerusform>
            <numerusform>%n modules de plug-in ont été refusés&#xa0;: voir Aide &gt; Plug-ins.</numerusform>
        </translation>
    </message>
    <message>
        <source>Connecting to %1:%2...</source>
        <translation>Connexion à %1:%2 en cours...</translation>
    </message>
    <message>
        <source>Server: %1:%2</source>
        <translation>Serveur&#xa0;: %1:%2</translation>
    </message>
</context>
<context>
    <name>WndProgress</name>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Interrompre</translation>
    </message>
</context>
<context>
    <name>dlgwindows</name>
    <message>
        <source>Windows</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>Opened windows</source>
        <translation>Fenêtres ouvertes</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>&amp;Activer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close window</source>
        <translation>&amp;Fermer la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>Ca&amp;scade</source>
        <translation>&amp;Cascade</translation>
    </message>
</context>
<context>
    <name>editbookmark</name>
    <message>
        <source>Bookmark</source>
        <translation>Signet</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>New connection</source>
        <translation>Nouvelle connexion</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Server application to manage:</source>
        <translation>Application serveur à administrer&#xa0;:</translation>
    </message>
    <message>
        <source>Server Application is running on :</source>
        <translation>L&apos;application serveur s&apos;exécute sur&#xa0;:</translation>
    </message>
    <message>
        <source>This computer (local)</source>
        <translation>Cet ordinateur (local)</translation>
    </message>
    <message>
        <source>Remote computer (DNS name or IP address)</source>
        <translation>Un ordinateur distant (nom DNS ou adresse IP)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte&#xa0;:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Enregistrer le mot de passe</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>editdlg</name>
    <message>
        <source>Folder name</source>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nom du dossier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>encryptdlg</name>
    <message>
        <source>Encrypt bookmarks</source>
        <translation>Chiffrer les signets</translation>
    </message>
    <message>
        <source>To protect bookmarks from unauthorized use, it is recommended that you set a passphrase, which will be used to encrypt bookmark file. If you set blank passphrase, bookmarks will be not encrypted.</source>
        <translation>Pour protéger les signets contre toute utilisation non autorisée, il est recommandé de définir une phrase secrète qui servira à chiffrer le fichier de signets. Si vous laissez la phrase secrète vide, les signets ne seront pas chiffrés.</translation>
    </message>
    <message>
        <source>Enter passphrase:</source>
        <translation>Saisissez la phrase secrète&#xa0;:</translation>
    </message>
    <message>
        <source>Verify passphrase:</source>
        <translation>Confirmez la phrase secrète&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Strong protection (not readable by older versions of the console)</source>
        <translation>Protection forte (illisible par les versions plus anciennes de la console)</translation>
    </message>
    <message>
        <source>Remember the passphrase in the desktop keyring</source>
        <translation>Mémoriser la phrase secrète dans le trousseau du bureau</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Robustesse&#xa0;:</translation>
    </message>
    <message>
        <source>Passphrase strength</source>
        <translation>Robustesse de la phrase secrète</translation>
    </message>
    <message>
        <source>Untick it only for older consoles that must read the file: the older form protects it far less.</source>
        <translation>Ne la décochez que pour des consoles plus anciennes qui doivent lire le fichier&#xa0;: l&apos;ancienne forme le protège bien moins.</translation>
    </message>
    <message>
        <source>very weak</source>
        <translation>très faible</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>very strong</source>
        <translation>très forte</translation>
    </message>
    <message>
        <source>fewer than a thousand guesses</source>
        <translation>moins de mille essais</translation>
    </message>
    <message>
        <source>about %1 guesses</source>
        <translation>environ %1 essais</translation>
    </message>
    <message>
        <source>%1 Left unticked, the box leaves the keyring as it is.</source>
        <translation>%1 Si la case reste décochée, le trousseau n&apos;est pas modifié.</translation>
    </message>
    <message>
        <source>This passphrase is weak: it could be found in %1.

Use it anyway?</source>
        <translation>Cette phrase secrète est faible&#xa0;: elle pourrait être trouvée en %1.

L&apos;utiliser quand même&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Use it anyway</source>
        <translation>&amp;Utiliser quand même</translation>
    </message>
    <message>
        <source>&amp;Choose another</source>
        <translation>&amp;Choisir une autre</translation>
    </message>
    <message>
        <source>No passphrase: not encrypted.</source>
        <translation>Aucune phrase secrète&#xa0;: pas de chiffrement.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, about 10 to the power of %2 guesses</source>
        <translation>%1, environ 10 puissance %2 essais</translation>
    </message>
    <message>
        <source>Strength: %1</source>
        <translation>Robustesse&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>passwdedt</name>
    <message>
        <source>Passphrase</source>
        <translation>Phrase secrète</translation>
    </message>
    <message>
        <source>Enter passphrase for your bookmark file:</source>
        <translation>Saisissez la phrase secrète de votre fichier de signets&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>tbookmark</name>
    <message>
        <source>Manage bookmarks</source>
        <translation>Gérer les signets</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>New &amp;item</source>
        <translation>&amp;Nouveau signet</translation>
    </message>
    <message>
        <source>New &amp;folder</source>
        <translation>Nouveau &amp;dossier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>E&amp;ncrypt</source>
        <translation>&amp;Chiffrer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
</TS>
