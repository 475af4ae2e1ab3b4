<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="sq">
<context>
    <name>StartView</name>
    <message>
        <source>The daily site log for building trades</source>
        <translation>Ditari i kantierit për zejet e ndërtimit</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Duke u ngarkuar…</translation>
    </message>
    <message>
        <source>No sites this month</source>
        <translation>Asnjë kantier këtë muaj</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>%1h</source>
        <translation>%1 orë</translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>E detyrueshme</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>Shkruani një email të vlefshëm</translation>
    </message>
    <message>
        <source>At least 6 characters</source>
        <translation>Të paktën 6 karaktere</translation>
    </message>
</context>
</TS>