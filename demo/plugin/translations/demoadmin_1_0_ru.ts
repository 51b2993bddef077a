<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>DemoClient</name>
    <message>
        <source>The server closed the connection.</source>
        <translation>Сервер закрыл соединение.</translation>
    </message>
    <message>
        <source>The connection to the server broke off: %1</source>
        <translation>Соединение с сервером прервано: %1</translation>
    </message>
    <message>
        <source>The text is empty.</source>
        <translation>Текст пуст.</translation>
    </message>
    <message>
        <source>The text contains a line break or another control character, which the server does not accept.</source>
        <translation>Текст содержит перевод строки или другой управляющий символ, который сервер не принимает.</translation>
    </message>
    <message>
        <source>The text is %1 bytes long; the server takes at most %2.</source>
        <translation>Длина текста в байтах: %1; сервер принимает не более %2.</translation>
    </message>
    <message>
        <source>The server sent something that is not an answer of the demo protocol.</source>
        <translation>Сервер прислал данные, которые не являются ответом демонстрационного протокола.</translation>
    </message>
    <message>
        <source>The server ended the session after a long time without commands.</source>
        <translation>Сервер завершил сеанс после длительного отсутствия команд.</translation>
    </message>
    <message>
        <source>The server is serving as many clients as it can; try again later.</source>
        <translation>Сервер уже обслуживает максимальное число клиентов; повторите попытку позже.</translation>
    </message>
    <message>
        <source>The server said: %1</source>
        <translation>Ответ сервера: %1</translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Сервер не ответил в течение %1 секунд.</translation>
    </message>
</context>
<context>
    <name>DemoLoginDialog</name>
    <message>
        <source>A user name has 1 to 32 letters, digits, dots, underscores or hyphens.</source>
        <translation>Имя пользователя содержит от 1 до 32 букв, цифр, точек, знаков подчёркивания или дефисов.</translation>
    </message>
    <message>
        <source>Enter the password: 1 to 256 bytes, no control characters.</source>
        <translation>Введите пароль: от 1 до 256 байт, без управляющих символов.</translation>
    </message>
</context>
<context>
    <name>DemoPlugin</name>
    <message>
        <source>Demo Server &amp;Help</source>
        <translation>&amp;Справка по Demo Server</translation>
    </message>
</context>
<context>
    <name>DemoRecordsWindow</name>
    <message>
        <source>Demo Server - Records on %1</source>
        <translation>Demo Server - Записи на %1</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Text of a new record</source>
        <translation>Текст новой записи</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Доб&amp;авить</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>Обно&amp;вить</translation>
    </message>
    <message>
        <source>Waiting for the login...</source>
        <translation>Ожидание входа в систему...</translation>
    </message>
    <message>
        <source>The server did not send its records: %1</source>
        <translation>Сервер не прислал записи: %1</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 запись</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n запись</numerusform>
            <numerusform>%n записи</numerusform>
            <numerusform>%n записей</numerusform>
        </translation>
    </message>
    <message>
        <source>The record was not added: %1</source>
        <translation>Запись не добавлена: %1</translation>
    </message>
    <message>
        <source>Record %1 was not changed: %2</source>
        <translation>Запись %1 не изменена: %2</translation>
    </message>
    <message>
        <source>Record %1 was not changed: no connection to the server.</source>
        <translation>Запись %1 не изменена: нет соединения с сервером.</translation>
    </message>
    <message>
        <source>Record %1 was not deleted: %2</source>
        <translation>Запись %1 не удалена: %2</translation>
    </message>
    <message>
        <source>Connection lost; the records shown may be out of date.</source>
        <translation>Соединение потеряно; показанные записи могут быть устаревшими.</translation>
    </message>
    <message>
        <source>Demo Server</source>
        <translation>Demo Server</translation>
    </message>
    <message>
        <source>Delete record %1, &quot;%2&quot;? It is gone for every client of the server.</source>
        <translation>Удалить запись %1, «%2»? Она исчезнет у всех клиентов сервера.</translation>
    </message>
</context>
<context>
    <name>DemoStatusWindow</name>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 д %2 ч</translation>
    </message>
    <message>
        <source>Demo Server - %1 on %2</source>
        <translation>Demo Server - %1 на %2</translation>
    </message>
    <message>
        <source>Demo Server</source>
        <translation>Demo Server</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Running for:</source>
        <translation>Время работы:</translation>
    </message>
    <message>
        <source>Clients connected:</source>
        <translation>Подключено клиентов:</translation>
    </message>
    <message>
        <source>Records:</source>
        <translation>Записей:</translation>
    </message>
    <message>
        <source>Message of the day</source>
        <translation>Сообщение дня</translation>
    </message>
    <message>
        <source>No message</source>
        <translation>Нет сообщения</translation>
    </message>
    <message>
        <source>Se&amp;t</source>
        <translation>&amp;Установить</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>&amp;Records...</source>
        <translation>За&amp;писи...</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>Обно&amp;вить</translation>
    </message>
    <message>
        <source>Log in as a&amp;nother user...</source>
        <translation>Войти под дру&amp;гим именем...</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>Сп&amp;равка</translation>
    </message>
    <message>
        <source>Logging in as %1...</source>
        <translation>Вход в систему как %1...</translation>
    </message>
    <message>
        <source>The console handed over no connection to the server.</source>
        <translation>Консоль не передала соединение с сервером.</translation>
    </message>
    <message>
        <source>Login refused: &quot;%1&quot; is no user name of this server (1 to 32 letters, digits, dots, underscores or hyphens).</source>
        <translation>Вход отклонён: «%1» не является именем пользователя этого сервера (от 1 до 32 букв, цифр, точек, знаков подчёркивания или дефисов).</translation>
    </message>
    <message>
        <source>Login refused: the password is empty, too long or holds control characters.</source>
        <translation>Вход отклонён: пароль пуст, слишком длинный или содержит управляющие символы.</translation>
    </message>
    <message>
        <source>Connected as %1.</source>
        <translation>Выполнен вход как %1.</translation>
    </message>
    <message>
        <source>Demo Server: logged in as %1 on %2.</source>
        <translation>Demo Server: выполнен вход как %1 на %2.</translation>
    </message>
    <message>
        <source>Login refused: wrong user name or password.</source>
        <translation>Вход отклонён: неверное имя пользователя или пароль.</translation>
    </message>
    <message>
        <source>Login refused: %1</source>
        <translation>Вход отклонён: %1</translation>
    </message>
    <message>
        <source>Connected to %1; logging in as %2.</source>
        <translation>Подключено к %1; вход как %2.</translation>
    </message>
    <message>
        <source>Log &amp;in again...</source>
        <translation>Повторить в&amp;ход...</translation>
    </message>
    <message>
        <source>The message of the day was not changed: %1</source>
        <translation>Сообщение дня не изменено: %1</translation>
    </message>
    <message>
        <source>Message of the day removed.</source>
        <translation>Сообщение дня удалено.</translation>
    </message>
    <message>
        <source>Message of the day set to &quot;%1&quot;.</source>
        <translation>Задано сообщение дня: «%1».</translation>
    </message>
    <message>
        <source>The server did not take the message of the day: %1</source>
        <translation>Сервер не принял сообщение дня: %1</translation>
    </message>
    <message>
        <source>Connection lost. %1</source>
        <translation>Соединение потеряно. %1</translation>
    </message>
    <message>
        <source>Demo Server on %1: connection lost.</source>
        <translation>Demo Server на %1: соединение потеряно.</translation>
    </message>
</context>
<context>
    <name>DlgDemoLogin</name>
    <message>
        <source>Log in as another user</source>
        <translation>Вход под другим именем</translation>
    </message>
    <message>
        <source>This session ends, and a new one starts with the user name and password below.</source>
        <translation>Текущий сеанс завершится, и начнётся новый с указанными ниже именем пользователя и паролем.</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Сервер:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Имя пользователя:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Пароль:</translation>
    </message>
    <message>
        <source>&amp;Log in</source>
        <translation>&amp;Войти</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
</TS>
