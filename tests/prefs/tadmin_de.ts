<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A German translation for the tests: just enough of the console's texts
     to tell a translated caption from the built-in English one. -->
<TS version="2.1" language="de_DE">
<context>
    <name>TDlgConnect</name>
    <message>
        <source>Connect to server</source>
        <translation>Mit Server verbinden</translation>
    </message>
</context>
<context>
    <name>TDlgSettings</name>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
</context>
</TS>
