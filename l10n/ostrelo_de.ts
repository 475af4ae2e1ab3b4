<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>StartView</name>
    <message>
        <source>The daily site log for building trades</source>
        <translation>Das Bautagebuch für das Handwerk</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>No sites this month</source>
        <translation>Keine Baustellen in diesem Monat</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>%1h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Pflichtfeld</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>Gültige E-Mail eingeben</translation>
    </message>
    <message>
        <source>At least 6 characters</source>
        <translation>Mindestens 6 Zeichen</translation>
    </message>
</context>
</TS>