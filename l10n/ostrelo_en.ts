<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>StartView</name>
    <message>
        <source>The daily site log for building trades</source>
        <translation>The daily site log for building trades</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>No sites this month</source>
        <translation>No sites this month</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>%1h</source>
        <translation>%1h</translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1min</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Required</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>Enter a valid email</translation>
    </message>
    <message>
        <source>At least 6 characters</source>
        <translation>At least 6 characters</translation>
    </message>
</context>
</TS>