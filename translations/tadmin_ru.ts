<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BookmarkFile</name>
    <message>
        <source>Writing the bookmark file failed.</source>
        <translation>Не удалось записать файл закладок.</translation>
    </message>
    <message numerus="yes">
        <source>The bookmark file %1 is damaged: %n lines could not be read, so some bookmarks may be missing.</source>
        <translation>
            <numerusform>Файл закладок %1 повреждён: не удалось прочитать %n строку, поэтому некоторые закладки могут отсутствовать.</numerusform>
            <numerusform>Файл закладок %1 повреждён: не удалось прочитать %n строки, поэтому некоторые закладки могут отсутствовать.</numerusform>
            <numerusform>Файл закладок %1 повреждён: не удалось прочитать %n строк, поэтому некоторые закладки могут отсутствовать.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file as it was has been kept as %1.</source>
        <translation>Исходная версия файла сохранена как %1.</translation>
    </message>
    <message>
        <source>A copy of the bookmark file could not be kept as %1 (%2), so the file was left as it is.</source>
        <translation>Не удалось сохранить копию файла закладок как %1 (%2), поэтому файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Файл слишком большой.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: one line could not be read, so some bookmarks may be missing.</source>
        <translation>Файл закладок %1 повреждён: не удалось прочитать одну строку, поэтому некоторые закладки могут отсутствовать.</translation>
    </message>
    <message>
        <source>there is a folder in its place.</source>
        <translation>на его месте находится папка.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB.</source>
        <translation>он больше %1 МБ.</translation>
    </message>
    <message>
        <source>The bookmark file would take %1 MB, more than the %2 MB the console reads back, so it was left as it is.</source>
        <translation>Файл закладок занял бы %1 МБ, больше тех %2 МБ, которые консоль может прочитать обратно, поэтому он оставлен без изменений.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be moved to %2 (%3), so it was left as it is.</source>
        <translation>Не удалось переместить файл закладок %1 в %2 (%3), поэтому он оставлен без изменений.</translation>
    </message>
    <message>
        <source>The backup %1 keeps the bookmarks in their earlier form: it could be neither replaced nor removed (%2). Remove it yourself.</source>
        <translation>Резервная копия %1 хранит закладки в прежнем виде: её не удалось ни заменить, ни удалить (%2). Удалите её сами.</translation>
    </message>
    <message>
        <source>The bookmark file %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать файл закладок %1: %2</translation>
    </message>
    <message>
        <source>The console asks before it saves bookmarks in its place.</source>
        <translation>Прежде чем сохранить закладки на его место, консоль спросит.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be read whole when the console started.

Save anyway moves it to %2 and saves the bookmarks shown now in its place.</source>
        <translation>При запуске консоли файл закладок %1 не удалось прочитать целиком.

Кнопка «Всё равно сохранить» переместит его в %2 и сохранит на его место показанные сейчас закладки.</translation>
    </message>
    <message>
        <source>A copy of it could not be kept (%1).</source>
        <translation>Не удалось сохранить его копию (%1).</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: its first line is missing, so its encrypted bookmarks cannot be read. The console leaves it as it is.</source>
        <translation>Файл закладок %1 повреждён: отсутствует его первая строка, поэтому зашифрованные закладки прочитать нельзя. Консоль оставит его без изменений.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was damaged when the console read it, so some bookmarks may be missing. The file as it was is kept as %2.

Save the bookmarks shown now in its place?</source>
        <translation>Файл закладок %1 был повреждён при чтении консолью, поэтому некоторые закладки могут отсутствовать. Файл в прежнем виде сохранён как %2.

Сохранить на его место показанные сейчас закладки?</translation>
    </message>
    <message>
        <source>The bookmark file %1 cannot be read.</source>
        <translation>Файл закладок %1 не удаётся прочитать.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist.</source>
        <translation>%1 — ссылка на %2, но такого пути нет.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is not a file of yours, so the console neither reads nor writes it.</source>
        <translation>%1 — ссылка на %2, но это не ваш файл, поэтому консоль не читает его и не записывает.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used (%2).</source>
        <translation>Не удаётся использовать файл блокировки %1 (%2).</translation>
    </message>
    <message>
        <source>Another console has been saving the bookmark file %1 for a while. Try again in a moment.</source>
        <translation>Другая консоль уже некоторое время сохраняет файл закладок %1. Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Не удаётся создать папку %1.</translation>
    </message>
    <message>
        <source>it is not a plain file (a pipe, a device or a socket is in its place).</source>
        <translation>это не обычный файл (на его месте находится канал, устройство или сокет).</translation>
    </message>
    <message>
        <source>The bookmark file %1 is in a weaker form than it was.

Save anyway moves it to %2 and saves the bookmarks shown now in its place.</source>
        <translation>Файл закладок %1 теперь в более слабой форме, чем был.

Кнопка «Всё равно сохранить» переместит его в %2 и сохранит на его место показанные сейчас закладки.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was %2, and this save would write it %3, a weaker form.

Save it in the weaker form anyway?</source>
        <translation>Файл закладок %1 был %2, а после этого сохранения он будет %3, то есть защищён слабее.

Всё равно сохранить его в более слабом виде?</translation>
    </message>
    <message>
        <source>Some texts are longer than a line of the bookmark file can hold and would be shortened:

%1

Save them shortened?</source>
        <translation>Некоторые тексты длиннее, чем вмещает строка файла закладок, и будут сокращены:

%1

Сохранить их сокращёнными?</translation>
    </message>
    <message>
        <source>The console could not note how the bookmark file is protected (%1).</source>
        <translation>Консоли не удалось запомнить, как защищён файл закладок (%1).</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>sealed under a passphrase</source>
        <translation>запечатан парольной фразой</translation>
    </message>
    <message>
        <source>encrypted under a passphrase</source>
        <translation>зашифрован парольной фразой</translation>
    </message>
    <message>
        <source>without a passphrase</source>
        <translation>без парольной фразы</translation>
    </message>
    <message>
        <source>The bookmark file %1 was %2 when this console last used it, but it is now %3. Someone may have put another file in its place, with servers of their choosing.

Open it only if you made this change yourself.</source>
        <translation>Когда эта консоль в последний раз работала с файлом закладок %1, он был %2, а сейчас он %3. Возможно, кто-то подложил на его место другой файл со своими серверами.

Открывайте его, только если вы сами сделали это изменение.</translation>
    </message>
    <message>
        <source>Another console saved the bookmark file %1 %2 since this one read it. Enter its passphrase to save your changes together with theirs.</source>
        <translation>С тех пор как эта консоль прочитала файл закладок %1, другая консоль сохранила его, и теперь он %2. Введите его парольную фразу, чтобы сохранить ваши изменения вместе с её изменениями.</translation>
    </message>
    <message>
        <source>Another console saved the bookmark file %1 since this one read it, and changed some of the same bookmarks as you did here:

%2

Their other changes and yours are both kept. Which version of these should stay?</source>
        <translation>С тех пор как эта консоль прочитала файл закладок %1, другая консоль сохранила его и изменила некоторые из тех же закладок, что и вы здесь:

%2

Остальные её изменения и ваши сохраняются. Какая версия этих закладок должна остаться?</translation>
    </message>
    <message>
        <source>The bookmark file %1 was changed by another program since this console read it, and the console cannot bring the changes together with yours%2.

Save anyway moves that file to %3 and saves the bookmarks shown now in its place.</source>
        <translation>С тех пор как эта консоль прочитала файл закладок %1, его изменила другая программа, и консоль не может объединить эти изменения с вашими%2.

Кнопка «Всё равно сохранить» переместит этот файл в %3 и сохранит на его место показанные сейчас закладки.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read.</source>
        <translation>Не удаётся прочитать резервную копию %1.</translation>
    </message>
    <message>
        <source>A bookmark file %1 has appeared meanwhile; the backup was left as it is.</source>
        <translation>Тем временем появился файл закладок %1; резервная копия оставлена без изменений.</translation>
    </message>
    <message>
        <source>There is not enough memory to derive the key of the bookmark file.</source>
        <translation>Недостаточно памяти, чтобы получить ключ файла закладок.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was written by a newer version of the console, in a form this version cannot read.</source>
        <translation>Файл закладок %1 записан более новой версией консоли в форме, которую эта версия прочитать не может.</translation>
    </message>
    <message>
        <source>The bookmark file %1 asks for more work to unlock than the console allows (%2 passes over %3 MiB), so it was not opened.</source>
        <translation>Файл закладок %1 требует для разблокировки больше работы, чем допускает консоль (%2 проходов по %3 МиБ), поэтому он не был открыт.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be opened: %2.</source>
        <translation>Не удалось открыть файл закладок %1: %2.</translation>
    </message>
    <message>
        <source>The file was left as it is.</source>
        <translation>Файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>wrong passphrase or damaged file</source>
        <translation>неверная парольная фраза или повреждённый файл</translation>
    </message>
</context>
<context>
    <name>BookmarkSaving</name>
    <message>
        <source>Keep the version of this console</source>
        <translation>Оставить версию этой консоли</translation>
    </message>
    <message>
        <source>Keep the other console&apos;s</source>
        <translation>Оставить версию другой консоли</translation>
    </message>
    <message>
        <source>These copies of the bookmark file, kept when it was found damaged, are not protected by the new passphrase:

%1

Remove them?</source>
        <translation>Эти копии файла закладок, сохранённые, когда он оказался повреждён, не защищены новой парольной фразой:

%1

Удалить их?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>The bookmark file %1 is missing, but its backup %2 is there.

Restore the bookmarks from the backup?</source>
        <translation>Файл закладок %1 отсутствует, но есть его резервная копия %2.

Восстановить закладки из резервной копии?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Start without bookmarks</source>
        <translation>Запустить без закладок</translation>
    </message>
    <message>
        <source>If you open it, the passphrase kept in the desktop keyring seals it again at the next save.</source>
        <translation>Если открыть его, при следующем сохранении он будет снова запечатан парольной фразой из связки ключей рабочего стола.</translation>
    </message>
    <message>
        <source>Open it anyway</source>
        <translation>Всё равно открыть</translation>
    </message>
    <message>
        <source>Leave it closed</source>
        <translation>Не открывать</translation>
    </message>
</context>
<context>
    <name>Bookmarks</name>
    <message>
        <source>Bookmarks toolbar</source>
        <translation>Панель закладок</translation>
    </message>
    <message>
        <source>Bookmarks menu</source>
        <translation>Меню закладок</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Неизвестное приложение</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>New &amp;item</source>
        <translation>&amp;Новая закладка</translation>
    </message>
    <message>
        <source>New &amp;folder</source>
        <translation>Новая &amp;папка</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Вверх</translation>
    </message>
    <message>
        <source>D&amp;own</source>
        <translation>Вни&amp;з</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Вы&amp;резать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>New connection</source>
        <translation>Новое подключение</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>The folder is not empty</source>
        <translation>Папка не пуста</translation>
    </message>
    <message>
        <source>Filter by name, host, user or folder</source>
        <translation>Фильтр по имени, узлу, пользователю или папке</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Совпадений: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Tovan Administration Console</source>
        <translation>Консоль администрирования Tovan</translation>
    </message>
    <message>
        <source>Server Administration</source>
        <translation>Администрирование серверов</translation>
    </message>
    <message>
        <source>Connect to server applications on this computer or a remote host and administer them</source>
        <translation>Подключение к серверным приложениям на этом компьютере или на удалённом узле и их администрирование</translation>
    </message>
    <message>
        <source>administration;server;remote;console;plug-in;</source>
        <translation>администрирование;сервер;удалённый;консоль;модуль;</translation>
    </message>
    <message>
        <source>Administer server applications through their plug-ins</source>
        <translation>Администрирование серверных приложений через их модули</translation>
    </message>
    <message>
        <source>The Tovan Administration Console connects to a server application on this computer or on a remote host, reads the server&apos;s greeting and hands the connection to the administration plug-in made for that application and version. The plug-in&apos;s windows open in the console&apos;s workspace.</source>
        <translation>Консоль администрирования Tovan подключается к серверному приложению на этом компьютере или на удалённом узле, читает приветствие сервера и передаёт соединение модулю администрирования, созданному для этого приложения и его версии. Окна модуля открываются в рабочей области консоли.</translation>
    </message>
    <message>
        <source>Connect by host, user and password, from the connection history or from a bookmark</source>
        <translation>Подключение по узлу, имени пользователя и паролю, из истории подключений или из закладки</translation>
    </message>
    <message>
        <source>Bookmarks in menus and on a toolbar, optionally encrypted under a passphrase</source>
        <translation>Закладки в меню и на панели инструментов, по желанию зашифрованные парольной фразой</translation>
    </message>
    <message>
        <source>Several connections side by side, tiled or cascaded in one workspace</source>
        <translation>Несколько подключений рядом, мозаикой или каскадом в одной рабочей области</translation>
    </message>
    <message>
        <source>Plug-in modules found beside the program, each with its own translation and help</source>
        <translation>Модули, найденные рядом с программой, каждый со своим переводом и справкой</translation>
    </message>
    <message>
        <source>A demo server and its plug-in to try the console with</source>
        <translation>Демонстрационный сервер и его модуль, чтобы опробовать консоль</translation>
    </message>
    <message>
        <source>The main window with a demo server session</source>
        <translation>Главное окно с сеансом демонстрационного сервера</translation>
    </message>
    <message>
        <source>The connect dialog</source>
        <translation>Диалог подключения</translation>
    </message>
    <message>
        <source>The bookmark manager</source>
        <translation>Менеджер закладок</translation>
    </message>
</context>
<context>
    <name>DesktopKeyring</name>
    <message>
        <source>The desktop keyring did not answer.</source>
        <translation>Связка ключей рабочего стола не ответила.</translation>
    </message>
    <message>
        <source>No desktop session bus is running.</source>
        <translation>Сеансовая шина рабочего стола не запущена.</translation>
    </message>
    <message>
        <source>No desktop keyring service is running.</source>
        <translation>Служба связки ключей рабочего стола не запущена.</translation>
    </message>
    <message>
        <source>The desktop keyring is locked, so the passphrase it may keep cannot be used.</source>
        <translation>Связка ключей рабочего стола заблокирована, поэтому парольную фразу, которая может в ней храниться, использовать нельзя.</translation>
    </message>
    <message>
        <source>The desktop keyring could not be reached: %1</source>
        <translation>Не удалось обратиться к связке ключей рабочего стола: %1</translation>
    </message>
    <message>
        <source>The passphrase the desktop keyring keeps no longer opens the bookmark file.</source>
        <translation>Парольная фраза из связки ключей рабочего стола больше не открывает файл закладок.</translation>
    </message>
    <message>
        <source>The desktop keyring is locked, so whether it keeps the passphrase is not known.</source>
        <translation>Связка ключей рабочего стола заблокирована, поэтому неизвестно, хранится ли в ней парольная фраза.</translation>
    </message>
</context>
<context>
    <name>EnterPassword</name>
    <message>
        <source>Incorrect password</source>
        <translation>Неверная парольная фраза</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Страница справки</translation>
    </message>
</context>
<context>
    <name>MenuFit</name>
    <message>
        <source>More...</source>
        <translation>Ещё...</translation>
    </message>
</context>
<context>
    <name>PluginsDialog</name>
    <message>
        <source>Plug-ins</source>
        <translation>Модули</translation>
    </message>
    <message>
        <source>Plug-in modules</source>
        <translation>Список модулей</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>ID приложения</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
    <message>
        <source>&amp;Modules:</source>
        <translation>&amp;Модули:</translation>
    </message>
    <message>
        <source>Details of the selected modules</source>
        <translation>Сведения о выбранных модулях</translation>
    </message>
    <message>
        <source>&amp;Details:</source>
        <translation>&amp;Сведения:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Копировать сведения</translation>
    </message>
    <message>
        <source>Copies the details of the selected modules as plain text (%1)</source>
        <translation>Копирует сведения о выбранных модулях как обычный текст (%1)</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%1.%2 (build %3)</source>
        <translation>%1.%2 (сборка %3)</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Отклонён</translation>
    </message>
    <message>
        <source>Loaded, one session</source>
        <translation>Загружен, один сеанс</translation>
    </message>
    <message numerus="yes">
        <source>Loaded, %n sessions</source>
        <translation>
            <numerusform>Загружен, %n сеанс</numerusform>
            <numerusform>Загружен, %n сеанса</numerusform>
            <numerusform>Загружен, %n сеансов</numerusform>
        </translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Загружен</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Зарегистрирован</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Путь: %1</translation>
    </message>
    <message>
        <source>State: %1</source>
        <translation>Состояние: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Причина: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Название: %1</translation>
    </message>
    <message>
        <source>Application ID: %1</source>
        <translation>ID приложения: %1</translation>
    </message>
    <message>
        <source>Library version: %1</source>
        <translation>Версия библиотеки: %1</translation>
    </message>
    <message>
        <source>read from its metadata record</source>
        <translation>прочитаны из записи метаданных модуля</translation>
    </message>
    <message>
        <source>from its init function, run in a separate process</source>
        <translation>получены от его функции инициализации, запущенной в отдельном процессе</translation>
    </message>
    <message>
        <source>remembered from an earlier start</source>
        <translation>сохранены при одном из прошлых запусков</translation>
    </message>
    <message>
        <source>none, the module was refused before any was read</source>
        <translation>нет, модуль был отклонён до их чтения</translation>
    </message>
    <message>
        <source>Metadata: %1</source>
        <translation>Метаданные: %1</translation>
    </message>
    <message>
        <source>No plug-in module was found in the program folder.</source>
        <translation>В папке программы не найдено ни одного модуля.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tovan Administration Console</source>
        <translation>Консоль администрирования Tovan</translation>
    </message>
    <message>
        <source>No appropriate administration plugin found.
Server requires major version %1, minor version %2, and Vextor version %3.</source>
        <translation>Не найден подходящий модуль администрирования.
Серверу требуются основная версия %1, дополнительная версия %2 и версия Vextor %3.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered wrong host name or IP address of server application
- failure along the network path to the server application
- IP traffic is blocked along the network path to the server application</source>
        <translation>Возможные причины:
- введено неверное имя хоста или IP-адрес серверного приложения
- сбой на сетевом пути к серверному приложению
- IP-трафик блокируется на сетевом пути к серверному приложению</translation>
    </message>
    <message>
        <source>Server uses different library version.</source>
        <translation>Сервер использует другую версию библиотеки.</translation>
    </message>
    <message>
        <source>Possible reasons:
- version of your client doesn&apos;t match to the version of the server</source>
        <translation>Возможные причины:
- версия вашего клиента не соответствует версии сервера</translation>
    </message>
    <message>
        <source>Too many connections.</source>
        <translation>Слишком много подключений.</translation>
    </message>
    <message>
        <source>Possible reasons:
- too many clients connected to the server, wait for a while and try again</source>
        <translation>Возможные причины:
- к серверу подключено слишком много клиентов; подождите немного и повторите попытку</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Ошибка аутентификации.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered wrong username or password
- you don&apos;t have permission to connect the server application</source>
        <translation>Возможные причины:
- введено неверное имя пользователя или пароль
- у вас нет прав на подключение к серверному приложению</translation>
    </message>
    <message>
        <source>Connection was refused.</source>
        <translation>В подключении отказано.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered wrong host name or IP address of server application
- server application is not running on specified host machine
- server application does not allow connection over the network
- IP traffic is blocked along the network path to the server application</source>
        <translation>Возможные причины:
- введено неверное имя хоста или IP-адрес серверного приложения
- серверное приложение не запущено на указанном хосте
- серверное приложение не разрешает подключения по сети
- IP-трафик блокируется на сетевом пути к серверному приложению</translation>
    </message>
    <message>
        <source>Connection has failed with error code %1.</source>
        <translation>Ошибка подключения, код ошибки %1.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Сервер не ответил вовремя.</translation>
    </message>
    <message>
        <source>Possible reasons:
- the program on that port is not the server application
- the server application is busy or does not respond
- a firewall drops the traffic without refusing it
- the network path to the server application is very slow</source>
        <translation>Возможные причины:
- программа на этом порту не является серверным приложением
- серверное приложение занято или не отвечает
- брандмауэр отбрасывает трафик, не отклоняя его
- сетевой путь к серверному приложению очень медленный</translation>
    </message>
    <message>
        <source>The host name could not be found.</source>
        <translation>Имя узла не найдено.</translation>
    </message>
    <message>
        <source>Possible reasons:
- you have entered a wrong host name
- the name server cannot be reached from this computer</source>
        <translation>Возможные причины:
- вы ввели неверное имя узла
- DNS-сервер недоступен с этого компьютера</translation>
    </message>
    <message>
        <source>Possible reasons:
- this computer has run out of network connections or open files; close some sessions or programs and try again</source>
        <translation>Возможные причины:
- на этом компьютере исчерпаны сетевые подключения или открытые файлы; закройте некоторые сеансы или программы и повторите попытку</translation>
    </message>
    <message>
        <source>the attempt was interrupted</source>
        <translation>попытка была прервана</translation>
    </message>
    <message>
        <source>bad socket descriptor</source>
        <translation>неверный дескриптор сокета</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>bad address</source>
        <translation>неверный адрес</translation>
    </message>
    <message>
        <source>invalid argument</source>
        <translation>недопустимый аргумент</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>слишком много открытых файлов</translation>
    </message>
    <message>
        <source>address family not supported</source>
        <translation>семейство адресов не поддерживается</translation>
    </message>
    <message>
        <source>address already in use</source>
        <translation>адрес уже используется</translation>
    </message>
    <message>
        <source>address not available</source>
        <translation>адрес недоступен</translation>
    </message>
    <message>
        <source>the network is down</source>
        <translation>сеть не работает</translation>
    </message>
    <message>
        <source>the network is unreachable</source>
        <translation>сеть недоступна</translation>
    </message>
    <message>
        <source>the network dropped the connection</source>
        <translation>сеть разорвала соединение</translation>
    </message>
    <message>
        <source>the connection was aborted</source>
        <translation>соединение было прервано</translation>
    </message>
    <message>
        <source>no buffer space available</source>
        <translation>недостаточно места в буфере</translation>
    </message>
    <message>
        <source>the socket is not connected</source>
        <translation>сокет не подключён</translation>
    </message>
    <message>
        <source>the host is down</source>
        <translation>узел не работает</translation>
    </message>
    <message>
        <source>the host is unreachable</source>
        <translation>узел недоступен</translation>
    </message>
    <message>
        <source>The server closed the connection before its greeting was complete (connection reset, error code %1).</source>
        <translation>Сервер закрыл соединение, не завершив приветствие (соединение сброшено, код ошибки %1).</translation>
    </message>
    <message>
        <source>Possible reasons:
- the program on that port is not the server application
- the server application ended or refused the client while connecting
- a firewall or proxy along the network path cut the connection</source>
        <translation>Возможные причины:
- программа на этом порту не является серверным приложением
- серверное приложение завершилось или отклонило клиента во время подключения
- брандмауэр или прокси-сервер на сетевом пути разорвал соединение</translation>
    </message>
    <message>
        <source>Connection has failed: %1 (error code %2).</source>
        <translation>Ошибка подключения: %1 (код ошибки %2).</translation>
    </message>
    <message>
        <source>Failed to connect to the server application at %1:%2.</source>
        <translation>Не удалось подключиться к серверному приложению на %1:%2.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
</context>
<context>
    <name>QuickConnect</name>
    <message>
        <source>The bookmarks are locked and are not searched.</source>
        <translation>Закладки заблокированы, поиск по ним не выполняется.</translation>
    </message>
    <message>
        <source>Bookmarks menu</source>
        <translation>Меню закладок</translation>
    </message>
    <message>
        <source>Bookmarks toolbar</source>
        <translation>Панель закладок</translation>
    </message>
    <message>
        <source>Plug-in not installed</source>
        <translation>Модуль не установлен</translation>
    </message>
    <message>
        <source>Recent host</source>
        <translation>Недавний узел</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>Открытый сеанс</translation>
    </message>
    <message>
        <source>Quick connect</source>
        <translation>Быстрое подключение</translation>
    </message>
    <message>
        <source>Server name, host, user or folder</source>
        <translation>Имя сервера, узел, пользователь или папка</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The application id &quot;%1&quot; given on the command line is not a number.</source>
        <translation>Идентификатор приложения «%1», указанный в командной строке, не является числом.</translation>
    </message>
</context>
<context>
    <name>StrongProtection</name>
    <message>
        <source>The bookmark file has strong protection. Without it, the file is written in a form that older versions of the console can read and that protects it far less.

Write the bookmark file without strong protection?</source>
        <translation>Файл закладок имеет надёжную защиту. Без неё файл записывается в форме, которую могут читать более старые версии консоли и которая защищает его гораздо слабее.

Записать файл закладок без надёжной защиты?</translation>
    </message>
    <message>
        <source>&amp;Remove strong protection</source>
        <translation>&amp;Снять надёжную защиту</translation>
    </message>
</context>
<context>
    <name>TDlgAbout</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Installed plugins</source>
        <translation>Установленные модули</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Plugin version</source>
        <translation>Версия модуля</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>DB</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Lists every plug-in module file and why a module was refused</source>
        <translation>Показывает все файлы модулей и причину, по которой модуль был отклонён</translation>
    </message>
    <message>
        <source>&amp;Plug-ins...</source>
        <translation>&amp;Модули...</translation>
    </message>
</context>
<context>
    <name>TDlgConnect</name>
    <message>
        <source>Connect to server</source>
        <translation>Подключение к серверу</translation>
    </message>
    <message>
        <source>Server Application to manage:</source>
        <translation>Управляемое серверное приложение:</translation>
    </message>
    <message>
        <source>Server Application is running on :</source>
        <translation>Серверное приложение запущено на:</translation>
    </message>
    <message>
        <source>This computer (local)</source>
        <translation>Этом компьютере (локально)</translation>
    </message>
    <message>
        <source>Remote computer (DNS name or IP address)</source>
        <translation>Удалённом компьютере (DNS-имя или IP-адрес)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Хост:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Co&amp;nnect</source>
        <translation>&amp;Подключиться</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>Enter the name or IP address of the remote computer.</source>
        <translation>Введите имя или IP-адрес удалённого компьютера.</translation>
    </message>
</context>
<context>
    <name>TDlgFailed</name>
    <message>
        <source>Tovan Administration Console</source>
        <translation>Консоль администрирования Tovan</translation>
    </message>
    <message>
        <source>Failed to connect to the server application.</source>
        <translation>Не удалось подключиться к серверному приложению.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>TDlgSettings</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Start Up</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Show connect dialog</source>
        <translation>Показывать окно подключения</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Заставка</translation>
    </message>
    <message>
        <source>Show main splash screen</source>
        <translation>Показывать заставку консоли</translation>
    </message>
    <message>
        <source>Show plug-in&apos;s splash screen</source>
        <translation>Показывать заставку модуля</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Preferred Language</source>
        <translation>Предпочитаемый язык</translation>
    </message>
    <message>
        <source>First:</source>
        <translation>Первый:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чешский</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Словацкий</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>Second:</source>
        <translation>Второй:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>WndAMain</name>
    <message>
        <source>&amp;Connect...</source>
        <translation>&amp;Подключиться...</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Отключиться</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключиться</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Завершает работу приложения</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>About this Application</source>
        <translation>Сведения о программе</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Закладки</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Окна</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Действия</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Окно</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>&amp;Закладки</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Параметры...</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Connection failed (server application runs old communication library)</source>
        <translation>Ошибка подключения (серверное приложение использует устаревшую библиотеку связи)</translation>
    </message>
    <message>
        <source>No administration plugin module loaded</source>
        <translation>Не загружен ни один модуль администрирования</translation>
    </message>
    <message>
        <source>&amp;Manage bookmarks...</source>
        <translation>&amp;Управление закладками...</translation>
    </message>
    <message>
        <source>No administration plugin module loaded!</source>
        <translation>Не загружен ни один модуль администрирования!</translation>
    </message>
    <message>
        <source>Unknown application</source>
        <translation>Неизвестное приложение</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Каскадом</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Мозаикой</translation>
    </message>
    <message>
        <source>&amp;Windows...</source>
        <translation>&amp;Окна...</translation>
    </message>
    <message>
        <source>Changes in language settings require restart of Administration Console.</source>
        <translation>Изменения языковых настроек вступят в силу после перезапуска консоли администрирования.</translation>
    </message>
    <message>
        <source>%1.%2 (build %3)</source>
        <translation>%1.%2 (сборка %3)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2</source>
        <translation>Copyright © %1 %2</translation>
    </message>
    <message>
        <source>the Tovan developers</source>
        <translation>разработчики Tovan</translation>
    </message>
    <message>
        <source>Bookmark file not found</source>
        <translation>Файл закладок не найден</translation>
    </message>
    <message>
        <source>Bad bookmark file</source>
        <translation>Недопустимый файл закладок</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Парольные фразы не совпадают!</translation>
    </message>
    <message>
        <source>The bookmarks were not saved.

%1</source>
        <translation>Закладки не сохранены.

%1</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>без имени</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>No administration plugin for the application id %1 is installed.</source>
        <translation>Для идентификатора приложения %1 не установлен модуль администрирования.</translation>
    </message>
    <message>
        <source>The administration plugin &quot;%1&quot; could not be started: its module is missing, damaged or not a plugin for this console.</source>
        <translation>Не удалось запустить модуль администрирования «%1»: его файл отсутствует, повреждён или не является модулем для этой консоли.</translation>
    </message>
    <message>
        <source>&amp;Quick connect...</source>
        <translation>&amp;Быстрое подключение...</translation>
    </message>
    <message>
        <source>Find a server by typing and connect to it</source>
        <translation>Найти сервер, набрав его имя, и подключиться к нему</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>An encrypted bookmark file holds shorter texts. These bookmarks will be shortened to fit:

%1

Set the passphrase and shorten them?</source>
        <translation>Зашифрованный файл закладок вмещает более короткие тексты. Эти закладки будут сокращены:

%1

Задать пароль и сократить их?</translation>
    </message>
    <message>
        <source>Shorten and encrypt</source>
        <translation>Сократить и зашифровать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Всё равно сохранить</translation>
    </message>
    <message>
        <source>The passphrase could not be kept in the desktop keyring.

%1</source>
        <translation>Не удалось сохранить парольную фразу в связке ключей рабочего стола.

%1</translation>
    </message>
    <message>
        <source>The passphrase could not be removed from the desktop keyring.

%1</source>
        <translation>Не удалось удалить парольную фразу из связки ключей рабочего стола.

%1</translation>
    </message>
    <message>
        <source>&amp;Plug-ins...</source>
        <translation>&amp;Модули...</translation>
    </message>
    <message>
        <source>Lists every plug-in module file and why a module was refused</source>
        <translation>Показывает все файлы модулей и причину, по которой модуль был отклонён</translation>
    </message>
    <message>
        <source>One plug-in module was refused: see Help &gt; Plug-ins.</source>
        <translation>Один модуль был отклонён: см. Справка &gt; Модули.</translation>
    </message>
    <message numerus="yes">
        <source>%n plug-in modules were refused: see Help &gt; Plug-ins.</source>
        <translation>
            <numerusform>%n модуль был отклонён: см. Справка &gt; Модули.</numerusform>
            <numerusform>%n модуля были отклонены: см. Справка &gt; Модули.</numerusform>
            <numerusform>%n модулей были отклонены: см. Справка &gt; Модули.</numerusform>
        </translation>
    </message>
    <message>
        <source>Connecting to %1:%2...</source>
        <translation>Подключение к %1:%2...</translation>
    </message>
    <message>
        <source>Server: %1:%2</source>
        <translation>Сервер: %1:%2</translation>
    </message>
</context>
<context>
    <name>WndProgress</name>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Прервать</translation>
    </message>
</context>
<context>
    <name>dlgwindows</name>
    <message>
        <source>Windows</source>
        <translation>Окна</translation>
    </message>
    <message>
        <source>Opened windows</source>
        <translation>Открытые окна</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>&amp;Активировать</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Close window</source>
        <translation>&amp;Закрыть окно</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Мозаикой</translation>
    </message>
    <message>
        <source>Ca&amp;scade</source>
        <translation>&amp;Каскадом</translation>
    </message>
</context>
<context>
    <name>editbookmark</name>
    <message>
        <source>Bookmark</source>
        <translation>Закладка</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>New connection</source>
        <translation>Новое подключение</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Server application to manage:</source>
        <translation>Управляемое серверное приложение:</translation>
    </message>
    <message>
        <source>Server Application is running on :</source>
        <translation>Серверное приложение запущено на:</translation>
    </message>
    <message>
        <source>This computer (local)</source>
        <translation>Этом компьютере (локально)</translation>
    </message>
    <message>
        <source>Remote computer (DNS name or IP address)</source>
        <translation>Удалённом компьютере (DNS-имя или IP-адрес)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Хост:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Сохранить пароль</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>editdlg</name>
    <message>
        <source>Folder name</source>
        <translation>Имя папки</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Имя папки:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>encryptdlg</name>
    <message>
        <source>Encrypt bookmarks</source>
        <translation>Шифрование закладок</translation>
    </message>
    <message>
        <source>To protect bookmarks from unauthorized use, it is recommended that you set a passphrase, which will be used to encrypt bookmark file. If you set blank passphrase, bookmarks will be not encrypted.</source>
        <translation>Чтобы защитить закладки от несанкционированного использования, рекомендуется задать парольную фразу, которой будет зашифрован файл закладок. Если оставить парольную фразу пустой, закладки не будут зашифрованы.</translation>
    </message>
    <message>
        <source>Enter passphrase:</source>
        <translation>Введите парольную фразу:</translation>
    </message>
    <message>
        <source>Verify passphrase:</source>
        <translation>Подтвердите парольную фразу:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>Strong protection (not readable by older versions of the console)</source>
        <translation>Надёжная защита (недоступна для чтения старым версиям консоли)</translation>
    </message>
    <message>
        <source>Remember the passphrase in the desktop keyring</source>
        <translation>Запомнить парольную фразу в связке ключей рабочего стола</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Надёжность:</translation>
    </message>
    <message>
        <source>Passphrase strength</source>
        <translation>Надёжность парольной фразы</translation>
    </message>
    <message>
        <source>Untick it only for older consoles that must read the file: the older form protects it far less.</source>
        <translation>Снимайте флажок, только если файл должны читать более старые консоли: старая форма защищает его гораздо слабее.</translation>
    </message>
    <message>
        <source>very weak</source>
        <translation>очень слабая</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>слабая</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>средняя</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>надёжная</translation>
    </message>
    <message>
        <source>very strong</source>
        <translation>очень надёжная</translation>
    </message>
    <message>
        <source>fewer than a thousand guesses</source>
        <translation>меньше тысячи попыток</translation>
    </message>
    <message>
        <source>about %1 guesses</source>
        <translation>около %1 попыток</translation>
    </message>
    <message>
        <source>%1 Left unticked, the box leaves the keyring as it is.</source>
        <translation>%1 Если флажок не установлен, связка ключей останется без изменений.</translation>
    </message>
    <message>
        <source>This passphrase is weak: it could be found in %1.

Use it anyway?</source>
        <translation>Эта парольная фраза слабая: чтобы её подобрать, достаточно %1.

Всё равно использовать её?</translation>
    </message>
    <message>
        <source>&amp;Use it anyway</source>
        <translation>&amp;Всё равно использовать</translation>
    </message>
    <message>
        <source>&amp;Choose another</source>
        <translation>Выбрать &amp;другую</translation>
    </message>
    <message>
        <source>No passphrase: not encrypted.</source>
        <translation>Нет парольной фразы: без шифрования.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, about 10 to the power of %2 guesses</source>
        <translation>%1, около 10 в степени %2 попыток</translation>
    </message>
    <message>
        <source>Strength: %1</source>
        <translation>Надёжность: %1</translation>
    </message>
</context>
<context>
    <name>passwdedt</name>
    <message>
        <source>Passphrase</source>
        <translation>Парольная фраза</translation>
    </message>
    <message>
        <source>Enter passphrase for your bookmark file:</source>
        <translation>Введите парольную фразу для файла закладок:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>tbookmark</name>
    <message>
        <source>Manage bookmarks</source>
        <translation>Управление закладками</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>New &amp;item</source>
        <translation>&amp;Новая закладка</translation>
    </message>
    <message>
        <source>New &amp;folder</source>
        <translation>Новая &amp;папка</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>E&amp;ncrypt</source>
        <translation>За&amp;шифровать</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
</TS>
