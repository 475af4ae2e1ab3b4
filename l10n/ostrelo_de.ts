<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>AccountCard</name>
        <message>
            <source>Admin</source>
            <translation>Admin</translation>
        </message>
        <message>
            <source>Foreman</source>
            <translation>Vorarbeiter</translation>
        </message>
        <message>
            <source>Worker</source>
            <translation>Mitarbeiter</translation>
        </message>
        <message>
            <source>You run the company: its accounts, roles and sites.</source>
            <translation>Sie führen die Firma: ihre Konten, Rollen und Baustellen.</translation>
        </message>
        <message>
            <source>You run a crew: open sites, approve workers, see everything your team records.</source>
            <translation>Sie führen eine Kolonne: Baustellen eröffnen, Mitarbeiter freigeben und alles sehen, was Ihr Team erfasst.</translation>
        </message>
        <message>
            <source>You record your own hours on your foreman's sites.</source>
            <translation>Sie erfassen Ihre eigenen Stunden auf den Baustellen Ihres Vorarbeiters.</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Firma</translation>
        </message>
        <message>
            <source>Your foreman</source>
            <translation>Ihr Vorarbeiter</translation>
        </message>
    </context>
    <context>
        <name>AccountDialog</name>
        <message>
            <source>Add account</source>
            <translation>Konto hinzufügen</translation>
        </message>
        <message>
            <source>Full name</source>
            <translation>Vollständiger Name</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Temporary password</source>
            <translation>Vorläufiges Passwort</translation>
        </message>
        <message>
            <source>Worker</source>
            <translation>Mitarbeiter</translation>
        </message>
        <message>
            <source>Foreman</source>
            <translation>Vorarbeiter</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
    </context>
    <context>
        <name>AccountRow</name>
        <message>
            <source>Your account</source>
            <translation>Dein Konto</translation>
        </message>
        <message>
            <source>Blocked</source>
            <translation>Gesperrt</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>Wartet</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Mehr</translation>
        </message>
        <message>
            <source>Make worker</source>
            <translation>Zum Mitarbeiter machen</translation>
        </message>
        <message>
            <source>Make foreman</source>
            <translation>Zum Vorarbeiter machen</translation>
        </message>
        <message>
            <source>Unblock</source>
            <translation>Entsperren</translation>
        </message>
        <message>
            <source>Approve</source>
            <translation>Freigeben</translation>
        </message>
        <message>
            <source>Block</source>
            <translation>Sperren</translation>
        </message>
        <message>
            <source>Set password</source>
            <translation>Passwort setzen</translation>
        </message>
        <message>
            <source>Send sign-in code</source>
            <translation>Anmeldecode senden</translation>
        </message>
        <message>
            <source>Delete account</source>
            <translation>Konto löschen</translation>
        </message>
    </context>
    <context>
        <name>AccountsPanel</name>
        <message>
            <source>Accounts</source>
            <translation>Konten</translation>
        </message>
        <message>
            <source>Who can sign in, and with which role.</source>
            <translation>Wer sich anmelden darf, und mit welcher Rolle.</translation>
        </message>
        <message>
            <source>Add account</source>
            <translation>Konto hinzufügen</translation>
        </message>
        <message>
            <source>Set password</source>
            <translation>Passwort setzen</translation>
        </message>
        <message>
            <source>New password</source>
            <translation>Neues Passwort</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Delete account</source>
            <translation>Konto löschen</translation>
        </message>
        <message>
            <source>Revoke access for this account?</source>
            <translation>Zugang für dieses Konto entziehen?</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
    </context>
    <context>
        <name>AdminScreen</name>
        <message>
            <source>Administration</source>
            <translation>Verwaltung</translation>
        </message>
        <message>
            <source>Manage the company, the columns and the accounts.</source>
            <translation>Firma, Spalten und Konten verwalten.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Admins only</source>
            <translation>Nur für Admins</translation>
        </message>
        <message>
            <source>Employees</source>
            <translation>Mitarbeiter</translation>
        </message>
        <message>
            <source>Names are suggested while filling rows. New names are added automatically.</source>
            <translation>Namen werden beim Ausfüllen der Zeilen vorgeschlagen. Neue Namen werden automatisch hinzugefügt.</translation>
        </message>
        <message>
            <source>%1 Employees</source>
            <translation>%1 Mitarbeiter</translation>
        </message>
        <message>
            <source>Manage employees</source>
            <translation>Mitarbeiter verwalten</translation>
        </message>
    </context>
    <context>
        <name>AnnotationChips</name>
        <message>
            <source>Measurement</source>
            <translation>Maß</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
    </context>
    <context>
        <name>AppShell</name>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>You are looking at %1</source>
            <translation>Sie sehen %1</translation>
        </message>
        <message>
            <source>Back to my company</source>
            <translation>Zurück zu meiner Firma</translation>
        </message>
    </context>
    <context>
        <name>AuthScaffold</name>
        <message>
            <source>Sites, hours, photos and quotes in one place.</source>
            <translation>Baustellen, Stunden, Fotos und Angebote an einem Ort.</translation>
        </message>
        <message>
            <source>Hours per worker — we do the sums</source>
            <translation>Stunden pro Mitarbeiter — wir rechnen zusammen</translation>
        </message>
        <message>
            <source>Unlimited photos, shrunk automatically</source>
            <translation>Unbegrenzt Fotos, automatisch verkleinert</translation>
        </message>
        <message>
            <source>Print the monthly report or send it as a PDF</source>
            <translation>Monatsbericht drucken oder als PDF senden</translation>
        </message>
    </context>
    <context>
        <name>CalendarScreen</name>
        <message>
            <source>Calendar</source>
            <translation>Kalender</translation>
        </message>
        <message>
            <source>Appointments and what has to be done.</source>
            <translation>Termine und was zu tun ist.</translation>
        </message>
        <message>
            <source>Previous month</source>
            <translation>Vorheriger Monat</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Nächster Monat</translation>
        </message>
    </context>
    <context>
        <name>CodeStep</name>
        <message>
            <source>Confirm</source>
            <translation>Bestätigen</translation>
        </message>
        <message>
            <source>New code in %1s</source>
            <translation>Neuer Code in %1 s</translation>
        </message>
        <message>
            <source>Send a new code</source>
            <translation>Neuen Code senden</translation>
        </message>
        <message>
            <source>Use another email</source>
            <translation>Andere E-Mail verwenden</translation>
        </message>
    </context>
    <context>
        <name>ColumnDialog</name>
        <message>
            <source>Column name</source>
            <translation>Spaltenname</translation>
        </message>
        <message>
            <source>New column</source>
            <translation>Neue Spalte</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Zahl</translation>
        </message>
    </context>
    <context>
        <name>ColumnRow</name>
        <message>
            <source>Move up</source>
            <translation>Nach oben</translation>
        </message>
        <message>
            <source>Move down</source>
            <translation>Nach unten</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Delete column</source>
            <translation>Spalte löschen</translation>
        </message>
    </context>
    <context>
        <name>ColumnsPanel</name>
        <message>
            <source>Custom columns</source>
            <translation>Eigene Spalten</translation>
        </message>
        <message>
            <source>Extra fields shown in every site table.</source>
            <translation>Zusätzliche Felder in jeder Baustellentabelle.</translation>
        </message>
        <message>
            <source>Column</source>
            <translation>Spalte</translation>
        </message>
        <message>
            <source>No custom columns yet.</source>
            <translation>Noch keine eigenen Spalten.</translation>
        </message>
    </context>
    <context>
        <name>ComingScreen</name>
        <message>
            <source>This part of Ostrelo is being built.</source>
            <translation>Dieser Teil von Ostrelo entsteht gerade.</translation>
        </message>
    </context>
    <context>
        <name>CompanyPanel</name>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Galerie</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Firma</translation>
        </message>
        <message>
            <source>Shown on the home page and on printed reports.</source>
            <translation>Erscheint auf der Startseite und auf gedruckten Berichten.</translation>
        </message>
        <message>
            <source>Company name</source>
            <translation>Firmenname</translation>
        </message>
        <message>
            <source>Change logo</source>
            <translation>Logo ändern</translation>
        </message>
        <message>
            <source>Remove logo</source>
            <translation>Logo entfernen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
    </context>
    <context>
        <name>CompanyProfileForm</name>
        <message>
            <source>Company</source>
            <translation>Firma</translation>
        </message>
        <message>
            <source>Upload logo</source>
            <translation>Logo hochladen</translation>
        </message>
        <message>
            <source>Remove logo</source>
            <translation>Logo entfernen</translation>
        </message>
        <message>
            <source>Company name</source>
            <translation>Firmenname</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Telefon</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Adresse</translation>
        </message>
        <message>
            <source>Street</source>
            <translation>Straße</translation>
        </message>
        <message>
            <source>Postcode</source>
            <translation>PLZ</translation>
        </message>
        <message>
            <source>City</source>
            <translation>Ort</translation>
        </message>
        <message>
            <source>Country</source>
            <translation>Land</translation>
        </message>
        <message>
            <source>Tax</source>
            <translation>Steuer</translation>
        </message>
        <message>
            <source>VAT ID</source>
            <translation>USt-IdNr.</translation>
        </message>
        <message>
            <source>Small business</source>
            <translation>Kleinunternehmer</translation>
        </message>
        <message>
            <source>Do not charge VAT (§ 6 (1) 27 UStG).</source>
            <translation>Keine Umsatzsteuer berechnen (§ 6 Abs. 1 Z 27 UStG).</translation>
        </message>
        <message>
            <source>Bank details</source>
            <translation>Bankverbindung</translation>
        </message>
        <message>
            <source>IBAN</source>
            <translation>IBAN</translation>
        </message>
        <message>
            <source>BIC</source>
            <translation>BIC</translation>
        </message>
        <message>
            <source>Invoice defaults</source>
            <translation>Rechnungsvorgaben</translation>
        </message>
        <message>
            <source>Number prefix</source>
            <translation>Nummernpräfix</translation>
        </message>
        <message>
            <source>Footer on invoices</source>
            <translation>Fußzeile auf Rechnungen</translation>
        </message>
        <message>
            <source>Send invoices as e-invoices (ZUGFeRD)</source>
            <translation>Rechnungen als E-Rechnung senden (ZUGFeRD)</translation>
        </message>
        <message>
            <source>The PDF carries the invoice as XML (EN 16931) for the customer's accounting. Needs the address, the VAT ID or tax number and, for a transfer, the IBAN.</source>
            <translation>Das PDF enthält die Rechnung als XML (EN 16931) für die Buchhaltung des Kunden. Dafür braucht es die Adresse, die USt-IdNr. oder Steuernummer und für Überweisungen die IBAN.</translation>
        </message>
    </context>
    <context>
        <name>CompanyProfileScreen</name>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Galerie</translation>
        </message>
        <message>
            <source>Company profile</source>
            <translation>Firmenprofil</translation>
        </message>
        <message>
            <source>Name, logo, address, VAT ID and bank details — everything that appears on an invoice.</source>
            <translation>Name, Logo, Adresse, USt-IdNr. und Bankverbindung – alles, was auf einer Rechnung steht.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
    </context>
    <context>
        <name>CompanySetupScreen</name>
        <message>
            <source>What kind of business are you?</source>
            <translation>Was für ein Betrieb seid ihr?</translation>
        </message>
        <message>
            <source>How many of you are there?</source>
            <translation>Wie viele seid ihr?</translation>
        </message>
        <message>
            <source>Your look</source>
            <translation>Euer Auftritt</translation>
        </message>
        <message>
            <source>All set</source>
            <translation>Alles bereit</translation>
        </message>
        <message>
            <source>So the examples and templates match your work.</source>
            <translation>Damit Beispiele und Vorlagen zu eurer Arbeit passen.</translation>
        </message>
        <message>
            <source>Just for orientation — you can approve more at any time.</source>
            <translation>Nur zur Orientierung – ihr könnt jederzeit weitere freischalten.</translation>
        </message>
        <message>
            <source>The logo and colour appear on every invoice and quote.</source>
            <translation>Logo und Farbe erscheinen auf jeder Rechnung und jedem Angebot.</translation>
        </message>
        <message>
            <source>You can start right away — the rest is filled in later under settings.</source>
            <translation>Ihr könnt sofort loslegen – den Rest füllt ihr später in den Einstellungen aus.</translation>
        </message>
        <message>
            <source>Good to have you here</source>
            <translation>Schön, dass ihr da seid</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Schritt %1 von %2</translation>
        </message>
        <message>
            <source>Fill in later</source>
            <translation>Später ausfüllen</translation>
        </message>
        <message>
            <source>Get started</source>
            <translation>Loslegen</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>What is your business called?</source>
            <translation>Wie heißt euer Betrieb?</translation>
        </message>
        <message>
            <source>Upload logo</source>
            <translation>Logo hochladen</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Galerie</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Do this later</source>
            <translation>Später erledigen</translation>
        </message>
    </context>
    <context>
        <name>CustomerDetailScreen</name>
        <message>
            <source>Customers</source>
            <translation>Kunden</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>New invoice</source>
            <translation>Neue Rechnung</translation>
        </message>
        <message>
            <source>No customers yet.</source>
            <translation>Noch keine Kunden.</translation>
        </message>
        <message>
            <source>Nothing recorded yet.</source>
            <translation>Noch nichts erfasst.</translation>
        </message>
    </context>
    <context>
        <name>CustomerEditorScreen</name>
        <message>
            <source>New customer</source>
            <translation>Neuer Kunde</translation>
        </message>
        <message>
            <source>Edit customer</source>
            <translation>Kunde bearbeiten</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
    </context>
    <context>
        <name>CustomerForm</name>
        <message>
            <source>Customers</source>
            <translation>Kunden</translation>
        </message>
        <message>
            <source>Organisation</source>
            <translation>Organisation</translation>
        </message>
        <message>
            <source>Person</source>
            <translation>Person</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Firma</translation>
        </message>
        <message>
            <source>Contact person</source>
            <translation>Ansprechpartner</translation>
        </message>
        <message>
            <source>Salutation</source>
            <translation>Anrede</translation>
        </message>
        <message>
            <source>First name</source>
            <translation>Vorname</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>Nachname</translation>
        </message>
        <message>
            <source>Customer number</source>
            <translation>Kundennummer</translation>
        </message>
        <message>
            <source>VAT ID</source>
            <translation>UID-Nummer</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Adresse</translation>
        </message>
        <message>
            <source>Street</source>
            <translation>Straße</translation>
        </message>
        <message>
            <source>Postcode</source>
            <translation>PLZ</translation>
        </message>
        <message>
            <source>City</source>
            <translation>Ort</translation>
        </message>
        <message>
            <source>Country</source>
            <translation>Land</translation>
        </message>
        <message>
            <source>Contact</source>
            <translation>Kontakt</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Telefon</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Notiz</translation>
        </message>
    </context>
    <context>
        <name>CustomerInvoicesCard</name>
        <message>
            <source>Invoices</source>
            <translation>Rechnungen</translation>
        </message>
        <message>
            <source>No invoices for this customer yet.</source>
            <translation>Noch keine Rechnungen für diesen Kunden.</translation>
        </message>
    </context>
    <context>
        <name>CustomerPicker</name>
        <message>
            <source>Customers</source>
            <translation>Kunden</translation>
        </message>
        <message>
            <source>Clear filters</source>
            <translation>Filter löschen</translation>
        </message>
        <message>
            <source>New customer</source>
            <translation>Neuer Kunde</translation>
        </message>
        <message>
            <source>First name</source>
            <translation>Vorname</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>Nachname</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
    </context>
    <context>
        <name>CustomerQuotesCard</name>
        <message>
            <source>Quotes</source>
            <translation>Angebote</translation>
        </message>
        <message>
            <source>No quotes for this customer yet.</source>
            <translation>Noch keine Angebote für diesen Kunden.</translation>
        </message>
    </context>
    <context>
        <name>CustomerRowCard</name>
        <message>
            <source>More</source>
            <translation>Mehr</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
    </context>
    <context>
        <name>CustomersScreen</name>
        <message>
            <source>Customers</source>
            <translation>Kunden</translation>
        </message>
        <message>
            <source>Who receives your invoices and quotes</source>
            <translation>Wer Ihre Rechnungen und Angebote erhält</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>New customer</source>
            <translation>Neuer Kunde</translation>
        </message>
        <message>
            <source>Search customers</source>
            <translation>Kunden suchen</translation>
        </message>
    </context>
    <context>
        <name>DateRangePickerDialog</name>
        <message>
            <source>Choose the first day</source>
            <translation>Ersten Tag wählen</translation>
        </message>
    </context>
    <context>
        <name>DayPanel</name>
        <message>
            <source>Nothing on this day.</source>
            <translation>An diesem Tag steht nichts an.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Uhrzeit</translation>
        </message>
        <message>
            <source>What needs doing?</source>
            <translation>Was ist zu tun?</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Site or customer</source>
            <translation>Baustelle oder Kunde</translation>
        </message>
        <message>
            <source>Site</source>
            <translation>Baustelle</translation>
        </message>
    </context>
    <context>
        <name>DeleteColumnDialog</name>
        <message>
            <source>Delete column</source>
            <translation>Spalte löschen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
    </context>
    <context>
        <name>DeleteQuoteDialog</name>
        <message>
            <source>Delete quote</source>
            <translation>Angebot löschen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>DeleteSheetDialog</name>
        <message>
            <source>Delete calculation</source>
            <translation>Berechnung löschen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>EmployeeCardView</name>
        <message>
            <source>Foreman</source>
            <translation>Vorarbeiter</translation>
        </message>
        <message>
            <source>Worker</source>
            <translation>Arbeiter</translation>
        </message>
        <message>
            <source>Can sign in</source>
            <translation>Kann sich anmelden</translation>
        </message>
        <message>
            <source>Inactive</source>
            <translation>Inaktiv</translation>
        </message>
        <message>
            <source>Make worker</source>
            <translation>Zum Arbeiter machen</translation>
        </message>
        <message>
            <source>Make foreman</source>
            <translation>Zum Vorarbeiter machen</translation>
        </message>
        <message>
            <source>Hours report</source>
            <translation>Stundenbericht</translation>
        </message>
        <message>
            <source>Send invitation</source>
            <translation>Einladung senden</translation>
        </message>
        <message>
            <source>Edit employee</source>
            <translation>Mitarbeiter bearbeiten</translation>
        </message>
    </context>
    <context>
        <name>EmployeeFormSheet</name>
        <message>
            <source>Add employee</source>
            <translation>Mitarbeiter hinzufügen</translation>
        </message>
        <message>
            <source>Edit employee</source>
            <translation>Mitarbeiter bearbeiten</translation>
        </message>
        <message>
            <source>Full name</source>
            <translation>Vollständiger Name</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Temporary password</source>
            <translation>Vorläufiges Passwort</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
    </context>
    <context>
        <name>EmployeeReportScreen</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Hours report</source>
            <translation>Stundenbericht</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Clear filters</source>
            <translation>Filter zurücksetzen</translation>
        </message>
        <message>
            <source>No hours recorded in this period.</source>
            <translation>Keine Stunden in diesem Zeitraum erfasst.</translation>
        </message>
        <message>
            <source>Choose dates</source>
            <translation>Daten wählen</translation>
        </message>
        <message>
            <source>Export CSV</source>
            <translation>Als CSV exportieren</translation>
        </message>
        <message>
            <source>Export Excel</source>
            <translation>Excel exportieren</translation>
        </message>
    </context>
    <context>
        <name>EmployeesScreen</name>
        <message>
            <source>Employees</source>
            <translation>Mitarbeiter</translation>
        </message>
        <message>
            <source>Names are suggested while filling rows. New names are added automatically.</source>
            <translation>Namen werden beim Ausfüllen der Zeilen vorgeschlagen. Neue Namen werden automatisch hinzugefügt.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Add employee</source>
            <translation>Mitarbeiter hinzufügen</translation>
        </message>
        <message>
            <source>Search employees</source>
            <translation>Mitarbeiter suchen</translation>
        </message>
        <message>
            <source>No employees yet.</source>
            <translation>Noch keine Mitarbeiter.</translation>
        </message>
    </context>
    <context>
        <name>EntryEditorForm</name>
        <message>
            <source>Site</source>
            <translation>Baustelle</translation>
        </message>
        <message>
            <source>e.g. Site Musterstraße 12, Vienna</source>
            <translation>z. B. Baustelle Musterstraße 12, Wien</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>People &amp; working hours</source>
            <translation>Personen &amp; Arbeitszeiten</translation>
        </message>
        <message>
            <source>Add person</source>
            <translation>Person hinzufügen</translation>
        </message>
        <message>
            <source>Total (people)</source>
            <translation>Gesamt (Personen)</translation>
        </message>
        <message>
            <source>Description of the work</source>
            <translation>Beschreibung der Arbeit</translation>
        </message>
        <message>
            <source>What was done on this day?</source>
            <translation>Was wurde an diesem Tag gemacht?</translation>
        </message>
        <message>
            <source>Photos (as many as you like)</source>
            <translation>Fotos (beliebig viele)</translation>
        </message>
        <message>
            <source>Add photos</source>
            <translation>Fotos hinzufügen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Galerie</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Von</translation>
        </message>
        <message>
            <source>To</source>
            <translation>Bis</translation>
        </message>
    </context>
    <context>
        <name>EntryEditorScreen</name>
        <message>
            <source>New row</source>
            <translation>Neue Zeile</translation>
        </message>
        <message>
            <source>Edit row</source>
            <translation>Zeile bearbeiten</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
    </context>
    <context>
        <name>ErrorView</name>
        <message>
            <source>Something went wrong</source>
            <translation>Etwas ist schiefgelaufen</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Erneut versuchen</translation>
        </message>
    </context>
    <context>
        <name>Files</name>
        <message>
            <source>Save as</source>
            <translation>Speichern unter</translation>
        </message>
    </context>
    <context>
        <name>FilterBar</name>
        <message>
            <source>Filters active</source>
            <translation>Filter aktiv</translation>
        </message>
        <message>
            <source>Filters</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>All people</source>
            <translation>Alle Personen</translation>
        </message>
        <message>
            <source>Clear filters</source>
            <translation>Filter zurücksetzen</translation>
        </message>
    </context>
    <context>
        <name>ForemanConsole</name>
        <message>
            <source>New site</source>
            <translation>Neue Baustelle</translation>
        </message>
        <message>
            <source>Add employee</source>
            <translation>Mitarbeiter hinzufügen</translation>
        </message>
        <message>
            <source>What's going on</source>
            <translation>Was gerade läuft</translation>
        </message>
        <message>
            <source>Approve and manage your workers.</source>
            <translation>Geben Sie Ihre Mitarbeiter frei und verwalten Sie sie.</translation>
        </message>
        <message>
            <source>Who works where</source>
            <translation>Wer arbeitet wo</translation>
        </message>
        <message>
            <source>Search a site or a person …</source>
            <translation>Baustelle oder Person suchen …</translation>
        </message>
        <message>
            <source>Nothing has been logged this month yet.</source>
            <translation>Diesen Monat wurde noch nichts erfasst.</translation>
        </message>
        <message>
            <source>Nothing found. Adjust the filters.</source>
            <translation>Nichts gefunden. Passen Sie die Filter an.</translation>
        </message>
        <message>
            <source>Clear filters</source>
            <translation>Filter zurücksetzen</translation>
        </message>
    </context>
    <context>
        <name>GettingStartedCard</name>
        <message>
            <source>Getting started</source>
            <translation>Erste Schritte</translation>
        </message>
        <message>
            <source>A few minutes and your business is set up.</source>
            <translation>Ein paar Minuten, und Ihr Betrieb ist eingerichtet.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Starten</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Ausblenden</translation>
        </message>
    </context>
    <context>
        <name>HubSection</name>
        <message>
            <source>Open</source>
            <translation>Öffnen</translation>
        </message>
    </context>
    <context>
        <name>InvoiceDesignPanel</name>
        <message>
            <source>Layout</source>
            <translation>Layout</translation>
        </message>
        <message>
            <source>Classic</source>
            <translation>Klassisch</translation>
        </message>
        <message>
            <source>Color band</source>
            <translation>Farbband</translation>
        </message>
        <message>
            <source>Minimal</source>
            <translation>Minimal</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Akzentfarbe</translation>
        </message>
        <message>
            <source>Show company logo</source>
            <translation>Firmenlogo anzeigen</translation>
        </message>
        <message>
            <source>Logo size</source>
            <translation>Logogröße</translation>
        </message>
        <message>
            <source>Show sender line</source>
            <translation>Absenderzeile anzeigen</translation>
        </message>
    </context>
    <context>
        <name>InvoiceDetailScreen</name>
        <message>
            <source>Invoice %1</source>
            <translation>Rechnung %1</translation>
        </message>
        <message>
            <source>Invoice</source>
            <translation>Rechnung</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>No invoice this month yet.</source>
            <translation>Noch keine Rechnung in diesem Monat.</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Send by email</source>
            <translation>Per E-Mail senden</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Mark as paid</source>
            <translation>Als bezahlt markieren</translation>
        </message>
        <message>
            <source>Duplicate invoice</source>
            <translation>Rechnung duplizieren</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Mehr</translation>
        </message>
        <message>
            <source>Draft</source>
            <translation>Entwurf</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Gesendet</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Storniert</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Export XRechnung</source>
            <translation>XRechnung exportieren</translation>
        </message>
        <message>
            <source>The XRechnung cannot be made yet</source>
            <translation>Die XRechnung kann noch nicht erstellt werden</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Save as PDF</source>
            <translation>Als PDF speichern</translation>
        </message>
        <message>
            <source>Cancel invoice</source>
            <translation>Rechnung stornieren</translation>
        </message>
        <message>
            <source>Cancellation of invoice %1.</source>
            <translation>Storno der Rechnung %1.</translation>
        </message>
        <message>
            <source>Cancel invoice %1?</source>
            <translation>Rechnung %1 stornieren?</translation>
        </message>
        <message>
            <source>A cancellation invoice under the next number reverses all its amounts. The invoice itself stays as it left and is marked cancelled.</source>
            <translation>Eine Stornorechnung mit der nächsten Nummer hebt alle ihre Beträge auf. Die Rechnung selbst bleibt, wie sie hinausging, und wird als storniert markiert.</translation>
        </message>
        <message>
            <source>Keep it</source>
            <translation>Behalten</translation>
        </message>
        <message>
            <source>Cancellation invoice %1 was made. Write the corrected invoice now, as a copy of this one?</source>
            <translation>Die Stornorechnung %1 wurde erstellt. Jetzt die korrigierte Rechnung als Kopie dieser schreiben?</translation>
        </message>
        <message>
            <source>Write corrected invoice</source>
            <translation>Korrigierte Rechnung schreiben</translation>
        </message>
        <message>
            <source>Open cancellation invoice</source>
            <translation>Stornorechnung öffnen</translation>
        </message>
        <message>
            <source>Issue invoice</source>
            <translation>Rechnung ausstellen</translation>
        </message>
        <message>
            <source>Issue and send by email</source>
            <translation>Ausstellen und per E-Mail senden</translation>
        </message>
        <message>
            <source>Print proof</source>
            <translation>Probedruck</translation>
        </message>
        <message>
            <source>Issue and save as PDF</source>
            <translation>Ausstellen und als PDF speichern</translation>
        </message>
        <message>
            <source>Issue and export XRechnung</source>
            <translation>Ausstellen und XRechnung exportieren</translation>
        </message>
        <message>
            <source>Issue invoice %1?</source>
            <translation>Rechnung %1 ausstellen?</translation>
        </message>
        <message>
            <source>Its PDF is kept as it is now and the invoice is marked sent. It can no longer be changed; a correction takes a cancellation invoice.</source>
            <translation>Ihr PDF wird so aufbewahrt, wie es jetzt ist, und die Rechnung gilt als versendet. Sie lässt sich danach nicht mehr ändern; eine Korrektur braucht eine Stornorechnung.</translation>
        </message>
        <message>
            <source>Keep as draft</source>
            <translation>Als Entwurf behalten</translation>
        </message>
    </context>
    <context>
        <name>InvoiceEditorForm</name>
        <message>
            <source>Invoice number</source>
            <translation>Rechnungsnummer</translation>
        </message>
        <message>
            <source>Invoice date</source>
            <translation>Rechnungsdatum</translation>
        </message>
        <message>
            <source>Due</source>
            <translation>Fällig</translation>
        </message>
        <message>
            <source>Reference / order number</source>
            <translation>Referenz / Bestellnummer</translation>
        </message>
        <message>
            <source>Service period</source>
            <translation>Leistungszeitraum</translation>
        </message>
        <message>
            <source>Payment term</source>
            <translation>Zahlungsziel</translation>
        </message>
        <message>
            <source>%1 days</source>
            <translation>%1 Tage</translation>
        </message>
        <message>
            <source>Text above the positions</source>
            <translation>Text über den Positionen</translation>
        </message>
        <message>
            <source>Small business</source>
            <translation>Kleinunternehmer</translation>
        </message>
        <message>
            <source>Do not charge VAT (§ 6 (1) 27 UStG).</source>
            <translation>Keine Umsatzsteuer verrechnen (§ 6 Abs. 1 Z 27 UStG).</translation>
        </message>
        <message>
            <source>Discount</source>
            <translation>Rabatt</translation>
        </message>
        <message>
            <source>Text below the positions</source>
            <translation>Text unter den Positionen</translation>
        </message>
    </context>
    <context>
        <name>InvoiceEditorScreen</name>
        <message>
            <source>New invoice</source>
            <translation>Neue Rechnung</translation>
        </message>
        <message>
            <source>Edit invoice</source>
            <translation>Rechnung bearbeiten</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>The number %1 is already taken. The next free one is %2.</source>
            <translation>Die Nummer %1 ist bereits vergeben. Die nächste freie ist %2.</translation>
        </message>
        <message>
            <source>Use %1</source>
            <translation>%1 verwenden</translation>
        </message>
        <message>
            <source>Content</source>
            <translation>Inhalt</translation>
        </message>
        <message>
            <source>Design</source>
            <translation>Design</translation>
        </message>
        <message>
            <source>How the invoice looks</source>
            <translation>So sieht die Rechnung aus</translation>
        </message>
        <message>
            <source>This invoice has left the company and is kept exactly as it left, so it can no longer be edited. Cancel it on its page and write a new one.</source>
            <translation>Diese Rechnung hat das Unternehmen verlassen und bleibt genau so erhalten, wie sie hinausging; sie kann daher nicht mehr bearbeitet werden. Stornieren Sie sie auf ihrer Seite und schreiben Sie eine neue.</translation>
        </message>
        <message>
            <source>Open invoice</source>
            <translation>Rechnung öffnen</translation>
        </message>
        <message>
            <source>Print proof</source>
            <translation>Probedruck</translation>
        </message>
    </context>
    <context>
        <name>InvoicePreview</name>
        <message>
            <source>Zoom out</source>
            <translation>Verkleinern</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>Vergrößern</translation>
        </message>
    </context>
    <context>
        <name>InvoiceRowCard</name>
        <message>
            <source>Customers</source>
            <translation>Kunden</translation>
        </message>
    </context>
    <context>
        <name>InvoiceSendSheet</name>
        <message>
            <source>Check before sending</source>
            <translation>Vor dem Senden prüfen</translation>
        </message>
        <message>
            <source>Send now</source>
            <translation>Jetzt senden</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>InvoiceStatusPill</name>
        <message>
            <source>Sent</source>
            <translation>Gesendet</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Bezahlt</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Storniert</translation>
        </message>
        <message>
            <source>Draft</source>
            <translation>Entwurf</translation>
        </message>
    </context>
    <context>
        <name>InvoiceTotalsCard</name>
        <message>
            <source>Subtotal</source>
            <translation>Zwischensumme</translation>
        </message>
        <message>
            <source>Discount %1 %</source>
            <translation>Rabatt %1 %</translation>
        </message>
        <message>
            <source>Net</source>
            <translation>Netto</translation>
        </message>
        <message>
            <source>VAT %1 %</source>
            <translation>USt. %1 %</translation>
        </message>
        <message>
            <source>VAT exempt — small business under § 6 (1) 27 UStG.</source>
            <translation>Umsatzsteuerfrei — Kleinunternehmer gemäß § 6 Abs. 1 Z 27 UStG.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Gesamt</translation>
        </message>
    </context>
    <context>
        <name>InvoicesScreen</name>
        <message>
            <source>Draft</source>
            <translation>Entwurf</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Gesendet</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Bezahlt</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Storniert</translation>
        </message>
        <message>
            <source>Invoices</source>
            <translation>Rechnungen</translation>
        </message>
        <message>
            <source>Invoices, customers and amounts</source>
            <translation>Rechnungen, Kunden und Beträge</translation>
        </message>
        <message>
            <source>New invoice</source>
            <translation>Neue Rechnung</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Offen</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Gesamt</translation>
        </message>
        <message>
            <source>Search invoice or customer</source>
            <translation>Rechnung oder Kunde suchen</translation>
        </message>
        <message>
            <source>All statuses</source>
            <translation>Alle Status</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
    </context>
    <context>
        <name>LetterheadCard</name>
        <message>
            <source>No logo yet — it appears on every invoice.</source>
            <translation>Noch kein Logo — es erscheint auf jeder Rechnung.</translation>
        </message>
        <message>
            <source>Upload logo</source>
            <translation>Logo hochladen</translation>
        </message>
        <message>
            <source>Add a logo</source>
            <translation>Logo hinzufügen</translation>
        </message>
        <message>
            <source>Company profile</source>
            <translation>Firmenprofil</translation>
        </message>
    </context>
    <context>
        <name>LocalStore</name>
        <message>
            <source>The disk holding %1 is full, so the last change was not saved. Free some space and try again.</source>
            <translation>Der Datenträger mit %1 ist voll, die letzte Änderung wurde nicht gespeichert. Schaffen Sie Platz und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>Ostrelo cannot write to %1 (%2). Make the file and its folder writable, or choose another place with --data.</source>
            <translation>Ostrelo kann %1 nicht schreiben (%2). Machen Sie die Datei und ihren Ordner beschreibbar oder wählen Sie mit --data einen anderen Ort.</translation>
        </message>
        <message>
            <source>%1 is damaged or not an Ostrelo database (%2). Ostrelo did not change it. Restore a copy of it, or move it away to start with a new file.</source>
            <translation>%1 ist beschädigt oder keine Ostrelo-Datenbank (%2). Ostrelo hat sie nicht verändert. Stellen Sie eine Kopie wieder her oder verschieben Sie die Datei, um mit einer neuen zu beginnen.</translation>
        </message>
        <message>
            <source>%1 is in use by another program (%2). Close it and start Ostrelo again.</source>
            <translation>%1 wird von einem anderen Programm verwendet (%2). Schließen Sie es und starten Sie Ostrelo erneut.</translation>
        </message>
        <message>
            <source>Ostrelo could not use %1: %2</source>
            <translation>Ostrelo konnte %1 nicht verwenden: %2</translation>
        </message>
        <message>
            <source>Ostrelo cannot create the folder %1 for its data. Choose another place with --data.</source>
            <translation>Ostrelo kann den Ordner %1 für seine Daten nicht anlegen. Wählen Sie mit --data einen anderen Ort.</translation>
        </message>
        <message>
            <source>%1 is a folder. Name a file with --data.</source>
            <translation>%1 ist ein Ordner. Geben Sie mit --data eine Datei an.</translation>
        </message>
        <message>
            <source>Ostrelo cannot write in the folder %1. Make it writable, or choose another place with --data.</source>
            <translation>Ostrelo kann im Ordner %1 nicht schreiben. Machen Sie ihn beschreibbar oder wählen Sie mit --data einen anderen Ort.</translation>
        </message>
        <message>
            <source>%1 is already open in another Ostrelo (process %2). Close that one first, or choose another file with --data.</source>
            <translation>%1 ist bereits in einem anderen Ostrelo geöffnet (Prozess %2). Schließen Sie es zuerst oder wählen Sie mit --data eine andere Datei.</translation>
        </message>
        <message>
            <source>Ostrelo cannot read %1 (%2). Check its permissions.</source>
            <translation>Ostrelo kann %1 nicht lesen (%2). Prüfen Sie die Zugriffsrechte.</translation>
        </message>
        <message>
            <source>the file is read-only</source>
            <translation>die Datei ist schreibgeschützt</translation>
        </message>
        <message>
            <source>%1 is damaged or not an Ostrelo database (it does not start like one). Ostrelo did not change it. Restore a copy of it, or move it away to start with a new file.</source>
            <translation>%1 ist beschädigt oder keine Ostrelo-Datenbank (sie beginnt nicht wie eine). Ostrelo hat sie nicht verändert. Stellen Sie eine Kopie wieder her oder verschieben Sie die Datei, um mit einer neuen zu beginnen.</translation>
        </message>
        <message>
            <source>%1 is a database of another application. Ostrelo did not change it; choose another file with --data.</source>
            <translation>%1 ist eine Datenbank eines anderen Programms. Ostrelo hat sie nicht verändert; wählen Sie mit --data eine andere Datei.</translation>
        </message>
        <message>
            <source>%1 was written by a newer Ostrelo (data version %2; this one reads up to %3). Update Ostrelo to open it. The file was not changed.</source>
            <translation>%1 wurde von einem neueren Ostrelo geschrieben (Datenversion %2; diese Version liest bis %3). Aktualisieren Sie Ostrelo, um sie zu öffnen. Die Datei wurde nicht verändert.</translation>
        </message>
        <message>
            <source>%1 is damaged (%2). Ostrelo did not change it. Restore a copy of it, or move it away to start with a new file.</source>
            <translation>%1 ist beschädigt (%2). Ostrelo hat sie nicht verändert. Stellen Sie eine Kopie wieder her oder verschieben Sie die Datei, um mit einer neuen zu beginnen.</translation>
        </message>
        <message>
            <source>Ostrelo cannot keep a journal beside %1. Make its folder writable, or choose another place with --data.</source>
            <translation>Ostrelo kann neben %1 kein Journal führen. Machen Sie den Ordner beschreibbar oder wählen Sie mit --data einen anderen Ort.</translation>
        </message>
        <message>
            <source>Ostrelo could not update %1 from data version %2 to %3 (%4). The file was not changed.</source>
            <translation>Ostrelo konnte %1 nicht von Datenversion %2 auf %3 bringen (%4). Die Datei wurde nicht verändert.</translation>
        </message>
        <message>
            <source>A copy of it is at %1.</source>
            <translation>Eine Kopie liegt unter %1.</translation>
        </message>
        <message>
            <source>The stored %1 '%2' in %3 cannot be read (%4). Ostrelo did not change the file. Restore a copy of it.</source>
            <translation>Der gespeicherte Datensatz %1 „%2“ in %3 ist nicht lesbar (%4). Ostrelo hat die Datei nicht verändert. Stellen Sie eine Kopie wieder her.</translation>
        </message>
    </context>
    <context>
        <name>MeasureEditorScreen</name>
        <message>
            <source>New calculation</source>
            <translation>Neue Berechnung</translation>
        </message>
        <message>
            <source>Edit calculation</source>
            <translation>Berechnung bearbeiten</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Show as cards</source>
            <translation>Als Karten anzeigen</translation>
        </message>
        <message>
            <source>Show as table</source>
            <translation>Als Tabelle anzeigen</translation>
        </message>
        <message>
            <source>Create quote</source>
            <translation>Angebot erstellen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Name of the calculation</source>
            <translation>Name der Berechnung</translation>
        </message>
        <message>
            <source>Surfaces</source>
            <translation>Flächen</translation>
        </message>
        <message>
            <source>Add surface</source>
            <translation>Fläche hinzufügen</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Gesamt</translation>
        </message>
        <message>
            <source>Description of the work</source>
            <translation>Beschreibung der Arbeit</translation>
        </message>
        <message>
            <source>Measuring lines</source>
            <translation>Messlinien</translation>
        </message>
        <message>
            <source>Tap two points on the photo, then write the measurement.</source>
            <translation>Tippe zwei Punkte auf dem Foto an und schreibe dann das Maß dazu.</translation>
        </message>
        <message>
            <source>Remove photo</source>
            <translation>Foto entfernen</translation>
        </message>
        <message>
            <source>Add photos</source>
            <translation>Fotos hinzufügen</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Galerie</translation>
        </message>
    </context>
    <context>
        <name>MeasureItemEditor</name>
        <message>
            <source>Area</source>
            <translation>Fläche</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
    </context>
    <context>
        <name>MeasureItemsTable</name>
        <message>
            <source>Area</source>
            <translation>Fläche</translation>
        </message>
        <message>
            <source>Measurement</source>
            <translation>Maß</translation>
        </message>
    </context>
    <context>
        <name>MeasureSheetCard</name>
        <message>
            <source>More</source>
            <translation>Mehr</translation>
        </message>
        <message>
            <source>Edit calculation</source>
            <translation>Berechnung bearbeiten</translation>
        </message>
        <message>
            <source>Delete calculation</source>
            <translation>Berechnung löschen</translation>
        </message>
    </context>
    <context>
        <name>MeasureSheetsScreen</name>
        <message>
            <source>m² calculator</source>
            <translation>m²-Rechner</translation>
        </message>
        <message>
            <source>Area calculator</source>
            <translation>Flächenrechner</translation>
        </message>
        <message>
            <source>New calculation</source>
            <translation>Neue Berechnung</translation>
        </message>
        <message>
            <source>No calculation for this month yet.</source>
            <translation>Noch keine Berechnung in diesem Monat.</translation>
        </message>
    </context>
    <context>
        <name>MeasurementPrompt</name>
        <message>
            <source>Measurement</source>
            <translation>Maß</translation>
        </message>
        <message>
            <source>e.g. 3.5 m</source>
            <translation>z. B. 3,5 m</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>MemberRow</name>
        <message>
            <source>Access blocked</source>
            <translation>Zugang gesperrt</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>Wartet</translation>
        </message>
        <message>
            <source>Approve</source>
            <translation>Freigeben</translation>
        </message>
        <message>
            <source>Unblock</source>
            <translation>Entsperren</translation>
        </message>
        <message>
            <source>Block</source>
            <translation>Sperren</translation>
        </message>
    </context>
    <context>
        <name>MonthCalendar</name>
        <message>
            <source>Previous month</source>
            <translation>Voriger Monat</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Nächster Monat</translation>
        </message>
    </context>
    <context>
        <name>MonthCalendarSheet</name>
        <message>
            <source>Previous month</source>
            <translation>Vorheriger Monat</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Nächster Monat</translation>
        </message>
    </context>
    <context>
        <name>MonthScreen</name>
        <message>
            <source>New site</source>
            <translation>Neue Baustelle</translation>
        </message>
        <message>
            <source>Work log</source>
            <translation>Arbeitsplan</translation>
        </message>
        <message>
            <source>Search a site or a person …</source>
            <translation>Baustelle oder Person suchen …</translation>
        </message>
    </context>
    <context>
        <name>MonthStepper</name>
        <message>
            <source>Previous month</source>
            <translation>Vorheriger Monat</translation>
        </message>
        <message>
            <source>All months</source>
            <translation>Alle Monate</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Nächster Monat</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Alle</translation>
        </message>
    </context>
    <context>
        <name>NotFoundScreen</name>
        <message>
            <source>This page does not exist.</source>
            <translation>Diese Seite gibt es nicht.</translation>
        </message>
        <message>
            <source>Go home</source>
            <translation>Zur Startseite</translation>
        </message>
    </context>
    <context>
        <name>NotificationSettings</name>
        <message>
            <source>Protocol emails</source>
            <translation>Protokoll-E-Mails</translation>
        </message>
        <message>
            <source>Every new row is summarised to this address. Switch it off to stop the mails.</source>
            <translation>Jede neue Zeile geht zusammengefasst an diese Adresse. Ausschalten, um die Mails zu stoppen.</translation>
        </message>
        <message>
            <source>Recipient</source>
            <translation>Empfänger</translation>
        </message>
        <message>
            <source>No mails are being sent.</source>
            <translation>Es werden keine Mails versendet.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
    </context>
    <context>
        <name>OfferDetailScreen</name>
        <message>
            <source>Quote %1</source>
            <translation>Angebot %1</translation>
        </message>
        <message>
            <source>Quote</source>
            <translation>Angebot</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>No quote for this month yet.</source>
            <translation>Noch kein Angebot in diesem Monat.</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Send by email</source>
            <translation>Per E-Mail senden</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>OfferEditorScreen</name>
        <message>
            <source>New quote</source>
            <translation>Neues Angebot</translation>
        </message>
        <message>
            <source>Edit quote</source>
            <translation>Angebot bearbeiten</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Client / property</source>
            <translation>Kunde / Objekt</translation>
        </message>
        <message>
            <source>Positions</source>
            <translation>Positionen</translation>
        </message>
        <message>
            <source>Another position</source>
            <translation>Weitere Position</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Gesamt</translation>
        </message>
        <message>
            <source>Photos (as many as you like)</source>
            <translation>Fotos (beliebig viele)</translation>
        </message>
        <message>
            <source>Add photos</source>
            <translation>Fotos hinzufügen</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Galerie</translation>
        </message>
    </context>
    <context>
        <name>OffersScreen</name>
        <message>
            <source>Quotes</source>
            <translation>Angebote</translation>
        </message>
        <message>
            <source>Positions, prices and photos</source>
            <translation>Positionen, Preise und Fotos</translation>
        </message>
        <message>
            <source>New quote</source>
            <translation>Neues Angebot</translation>
        </message>
        <message>
            <source>Search quote</source>
            <translation>Angebot suchen</translation>
        </message>
    </context>
    <context>
        <name>OpeningWindow</name>
        <message>
            <source>Checking your data…</source>
            <translation>Ihre Daten werden geprüft …</translation>
        </message>
        <message>
            <source>Keeping a copy of your data before the update…</source>
            <translation>Vor der Aktualisierung wird eine Kopie Ihrer Daten angelegt …</translation>
        </message>
        <message>
            <source>Updating your data for this version…</source>
            <translation>Ihre Daten werden für diese Version aktualisiert …</translation>
        </message>
        <message>
            <source>Loading your data…</source>
            <translation>Ihre Daten werden geladen …</translation>
        </message>
    </context>
    <context>
        <name>PendingApprovalScreen</name>
        <message>
            <source>Access blocked</source>
            <translation>Zugang gesperrt</translation>
        </message>
        <message>
            <source>Waiting for approval</source>
            <translation>Warten auf Freigabe</translation>
        </message>
        <message>
            <source>Your access has been blocked. Please talk to your foreman.</source>
            <translation>Ihr Zugang wurde gesperrt. Bitte sprechen Sie mit Ihrem Vorarbeiter.</translation>
        </message>
        <message>
            <source>%1 still has to approve your account. You can start as soon as that happens.</source>
            <translation>%1 muss Ihr Konto noch freigeben. Sie können loslegen, sobald das geschehen ist.</translation>
        </message>
        <message>
            <source>Your account still has to be approved.</source>
            <translation>Ihr Konto muss noch freigegeben werden.</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Erneut versuchen</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Abmelden</translation>
        </message>
    </context>
    <context>
        <name>PersonCard</name>
        <message>
            <source>Remove person</source>
            <translation>Person entfernen</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Von</translation>
        </message>
        <message>
            <source>To</source>
            <translation>Bis</translation>
        </message>
        <message>
            <source>Break (min)</source>
            <translation>Pause (Min.)</translation>
        </message>
        <message>
            <source>What did this person do?</source>
            <translation>Was hat diese Person gemacht?</translation>
        </message>
        <message>
            <source>e.g. filled walls, masked windows …</source>
            <translation>z. B. Wände gespachtelt, Fenster abgeklebt …</translation>
        </message>
    </context>
    <context>
        <name>PhotoAnnotator</name>
        <message>
            <source>Measuring lines</source>
            <translation>Messlinien</translation>
        </message>
        <message>
            <source>Tap the second point</source>
            <translation>Tippe den zweiten Punkt an</translation>
        </message>
        <message>
            <source>Tap the first point</source>
            <translation>Tippe den ersten Punkt an</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Rückgängig</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Wiederholen</translation>
        </message>
        <message>
            <source>Save the photo with its lines</source>
            <translation>Foto mit Linien speichern</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>Verkleinern</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>Vergrößern</translation>
        </message>
        <message>
            <source>Caption</source>
            <translation>Bildunterschrift</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
    </context>
    <context>
        <name>PhotoGallery</name>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Previous photo</source>
            <translation>Vorheriges Foto</translation>
        </message>
        <message>
            <source>Next photo</source>
            <translation>Nächstes Foto</translation>
        </message>
    </context>
    <context>
        <name>PhotoGrid</name>
        <message>
            <source>Remove photo</source>
            <translation>Foto entfernen</translation>
        </message>
    </context>
    <context>
        <name>Photos</name>
        <message>
            <source>Choose photos</source>
            <translation>Fotos auswählen</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Bilder</translation>
        </message>
        <message>
            <source>All files</source>
            <translation>Alle Dateien</translation>
        </message>
        <message>
            <source>%1 is empty.</source>
            <translation>%1 ist leer.</translation>
        </message>
        <message>
            <source>%1 is not a photo.</source>
            <translation>%1 ist kein Foto.</translation>
        </message>
        <message>
            <source>%1 is too large (%2 × %3 pixels).</source>
            <translation>%1 ist zu groß (%2 × %3 Pixel).</translation>
        </message>
        <message>
            <source>%1 is larger than %2 MB.</source>
            <translation>%1 ist größer als %2 MB.</translation>
        </message>
        <message>
            <source>%1 could not be read.</source>
            <translation>%1 konnte nicht gelesen werden.</translation>
        </message>
    </context>
    <context>
        <name>PickerDialog</name>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>PositionEditor</name>
        <message>
            <source>Positions</source>
            <translation>Positionen</translation>
        </message>
        <message>
            <source>New words are remembered automatically.</source>
            <translation>Neue Begriffe werden automatisch gemerkt.</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Quantity</source>
            <translation>Menge</translation>
        </message>
        <message>
            <source>Unit</source>
            <translation>Einheit</translation>
        </message>
        <message>
            <source>Unit price</source>
            <translation>Einzelpreis</translation>
        </message>
        <message>
            <source>Discount %</source>
            <translation>Rabatt %</translation>
        </message>
        <message>
            <source>VAT</source>
            <translation>USt.</translation>
        </message>
        <message>
            <source>%1 %</source>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>Add position</source>
            <translation>Position hinzufügen</translation>
        </message>
    </context>
    <context>
        <name>PreferencesCard</name>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Darstellung</translation>
        </message>
        <message>
            <source>Light is the default. Dark only if you want it.</source>
            <translation>Hell ist die Voreinstellung. Dunkel nur, wenn Sie es möchten.</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Hell</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Dunkel</translation>
        </message>
    </context>
    <context>
        <name>QuoteCard</name>
        <message>
            <source>More</source>
            <translation>Mehr</translation>
        </message>
        <message>
            <source>Edit quote</source>
            <translation>Angebot bearbeiten</translation>
        </message>
        <message>
            <source>Delete quote</source>
            <translation>Angebot löschen</translation>
        </message>
    </context>
    <context>
        <name>QuotePositionEditor</name>
        <message>
            <source>e.g. paint facade, two coats …</source>
            <translation>z. B. Fassade streichen, zweifach …</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titel</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Description of the work</source>
            <translation>Beschreibung der Arbeit</translation>
        </message>
        <message>
            <source>Details for this position …</source>
            <translation>Details zu dieser Position …</translation>
        </message>
        <message>
            <source>Quantity</source>
            <translation>Menge</translation>
        </message>
        <message>
            <source>Unit</source>
            <translation>Einheit</translation>
        </message>
        <message>
            <source>Unit price</source>
            <translation>Einzelpreis</translation>
        </message>
    </context>
    <context>
        <name>QuoteToInvoiceButton</name>
        <message>
            <source>Create invoice</source>
            <translation>Rechnung erstellen</translation>
        </message>
    </context>
    <context>
        <name>ReceiptEditorScreen</name>
        <message>
            <source>New receipt</source>
            <translation>Neuer Beleg</translation>
        </message>
        <message>
            <source>Edit receipt</source>
            <translation>Beleg bearbeiten</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Expense</source>
            <translation>Ausgabe</translation>
        </message>
        <message>
            <source>Income</source>
            <translation>Einnahme</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Supplier</source>
            <translation>Lieferant</translation>
        </message>
        <message>
            <source>Gross amount</source>
            <translation>Bruttobetrag</translation>
        </message>
        <message>
            <source>VAT</source>
            <translation>USt.</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Notiz</translation>
        </message>
        <message>
            <source>Photos (as many as you like)</source>
            <translation>Fotos (beliebig viele)</translation>
        </message>
        <message>
            <source>Processing photos …</source>
            <translation>Fotos werden verarbeitet …</translation>
        </message>
        <message>
            <source>Add photos</source>
            <translation>Fotos hinzufügen</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Galerie</translation>
        </message>
    </context>
    <context>
        <name>ReceiptRowCard</name>
        <message>
            <source>More</source>
            <translation>Mehr</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
    </context>
    <context>
        <name>ReceiptsScreen</name>
        <message>
            <source>Receipts</source>
            <translation>Belege</translation>
        </message>
        <message>
            <source>Export CSV</source>
            <translation>Als CSV exportieren</translation>
        </message>
        <message>
            <source>New receipt</source>
            <translation>Neuer Beleg</translation>
        </message>
        <message>
            <source>Search receipt</source>
            <translation>Beleg suchen</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Ausgaben</translation>
        </message>
        <message>
            <source>Income</source>
            <translation>Einnahme</translation>
        </message>
        <message>
            <source>Balance</source>
            <translation>Saldo</translation>
        </message>
        <message>
            <source>Export Excel</source>
            <translation>Excel exportieren</translation>
        </message>
    </context>
    <context>
        <name>RenderProgress</name>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>ReportPreviewPage</name>
        <message>
            <source>Preview</source>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
    </context>
    <context>
        <name>ReportScheduleSection</name>
        <message>
            <source>Monthly employee reports</source>
            <translation>Monatliche Mitarbeiterberichte</translation>
        </message>
        <message>
            <source>One email for the previous month: hours by employee and site, work times, breaks and notes. Includes a summary and CSV attachment.</source>
            <translation>Eine E-Mail für den Vormonat: Stunden nach Mitarbeiter und Baustelle, Arbeitszeiten, Pausen und Notizen. Mit Zusammenfassung und CSV-Anhang.</translation>
        </message>
        <message>
            <source>Retry loading schedule</source>
            <translation>Versandplan erneut laden</translation>
        </message>
        <message>
            <source>Send automatically</source>
            <translation>Automatisch senden</translation>
        </message>
        <message>
            <source>Recipient email</source>
            <translation>E-Mail des Empfängers</translation>
        </message>
        <message>
            <source>Day of month</source>
            <translation>Tag im Monat</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Uhrzeit</translation>
        </message>
        <message>
            <source>Vienna time. Sent on day %1 each month, from %2:00. If the date has passed, the first report is sent on the next hourly run.</source>
            <translation>Wiener Zeit. Versand am %1. jedes Monats ab %2:00 Uhr. Ist der Termin schon vorbei, geht der erste Bericht beim nächsten stündlichen Lauf hinaus.</translation>
        </message>
        <message>
            <source>Also send weekly</source>
            <translation>Auch wöchentlich senden</translation>
        </message>
        <message>
            <source>The past week, Monday to Sunday.</source>
            <translation>Die vergangene Woche, Montag bis Sonntag.</translation>
        </message>
        <message>
            <source>Weekday</source>
            <translation>Wochentag</translation>
        </message>
        <message>
            <source>Also to every foreman</source>
            <translation>Auch an jeden Vorarbeiter</translation>
        </message>
        <message>
            <source>Every active foreman of the firm gets a copy.</source>
            <translation>Jeder aktive Vorarbeiter der Firma erhält eine Kopie.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
    </context>
    <context>
        <name>Routes</name>
        <message>
            <source>Sign in</source>
            <translation>Anmelden</translation>
        </message>
        <message>
            <source>Sign up</source>
            <translation>Registrieren</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Platform</source>
            <translation>Plattform</translation>
        </message>
        <message>
            <source>Work log</source>
            <translation>Arbeitsplan</translation>
        </message>
        <message>
            <source>New entry</source>
            <translation>Neuer Eintrag</translation>
        </message>
        <message>
            <source>Site log</source>
            <translation>Bautagebuch</translation>
        </message>
        <message>
            <source>Edit entry</source>
            <translation>Eintrag bearbeiten</translation>
        </message>
        <message>
            <source>Quotes</source>
            <translation>Angebote</translation>
        </message>
        <message>
            <source>New quote</source>
            <translation>Neues Angebot</translation>
        </message>
        <message>
            <source>Edit quote</source>
            <translation>Angebot bearbeiten</translation>
        </message>
        <message>
            <source>Quote</source>
            <translation>Angebot</translation>
        </message>
        <message>
            <source>Invoices</source>
            <translation>Rechnungen</translation>
        </message>
        <message>
            <source>New invoice</source>
            <translation>Neue Rechnung</translation>
        </message>
        <message>
            <source>Edit invoice</source>
            <translation>Rechnung bearbeiten</translation>
        </message>
        <message>
            <source>Invoice</source>
            <translation>Rechnung</translation>
        </message>
        <message>
            <source>Receipts</source>
            <translation>Belege</translation>
        </message>
        <message>
            <source>New receipt</source>
            <translation>Neuer Beleg</translation>
        </message>
        <message>
            <source>Receipt</source>
            <translation>Beleg</translation>
        </message>
        <message>
            <source>Calendar</source>
            <translation>Kalender</translation>
        </message>
        <message>
            <source>m² calculator</source>
            <translation>m²-Rechner</translation>
        </message>
        <message>
            <source>New measure sheet</source>
            <translation>Neues Aufmaß</translation>
        </message>
        <message>
            <source>Measure sheet</source>
            <translation>Aufmaß</translation>
        </message>
        <message>
            <source>Customers</source>
            <translation>Kunden</translation>
        </message>
        <message>
            <source>New customer</source>
            <translation>Neuer Kunde</translation>
        </message>
        <message>
            <source>Edit customer</source>
            <translation>Kunde bearbeiten</translation>
        </message>
        <message>
            <source>Customer</source>
            <translation>Kunde</translation>
        </message>
        <message>
            <source>Workers</source>
            <translation>Mitarbeiter</translation>
        </message>
        <message>
            <source>Hours report</source>
            <translation>Stundenbericht</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Company profile</source>
            <translation>Firmenprofil</translation>
        </message>
        <message>
            <source>Administration</source>
            <translation>Verwaltung</translation>
        </message>
        <message>
            <source>Company setup</source>
            <translation>Firma einrichten</translation>
        </message>
        <message>
            <source>Waiting for approval</source>
            <translation>Warten auf Freigabe</translation>
        </message>
    </context>
    <context>
        <name>SettingsScreen</name>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Set up your company</source>
            <translation>Firma einrichten</translation>
        </message>
        <message>
            <source>Three short steps — then your name and logo are on every invoice.</source>
            <translation>Drei kurze Schritte – dann stehen Ihr Name und Ihr Logo auf jeder Rechnung.</translation>
        </message>
        <message>
            <source>Company profile</source>
            <translation>Firmenprofil</translation>
        </message>
        <message>
            <source>Name, logo, address, VAT ID and bank details — everything that appears on an invoice.</source>
            <translation>Name, Logo, Adresse, USt-IdNr. und Bankverbindung – alles, was auf einer Rechnung steht.</translation>
        </message>
        <message>
            <source>Administration</source>
            <translation>Verwaltung</translation>
        </message>
        <message>
            <source>Manage the company, the columns and the accounts.</source>
            <translation>Firma, Spalten und Konten verwalten.</translation>
        </message>
        <message>
            <source>Show getting started again</source>
            <translation>Erste Schritte wieder anzeigen</translation>
        </message>
        <message>
            <source>A few minutes and your business is set up.</source>
            <translation>Ein paar Minuten, und Ihr Betrieb ist eingerichtet.</translation>
        </message>
        <message>
            <source>Employees</source>
            <translation>Mitarbeiter</translation>
        </message>
        <message>
            <source>Names are suggested while filling rows. New names are added automatically.</source>
            <translation>Namen werden beim Ausfüllen der Zeilen vorgeschlagen. Neue Namen werden automatisch hinzugefügt.</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Abmelden</translation>
        </message>
        <message>
            <source>Delete my account</source>
            <translation>Mein Konto löschen</translation>
        </message>
        <message>
            <source>Delete your account for good?</source>
            <translation>Konto endgültig löschen?</translation>
        </message>
        <message>
            <source>Your business goes with it: every site, entry, photo, quote, invoice and receipt, and your employees' logins too. This cannot be undone.</source>
            <translation>Ihr Betrieb wird mitgelöscht: jede Baustelle, jeder Eintrag, jedes Foto, Angebot, jede Rechnung und jeder Beleg, auch die Zugänge Ihrer Mitarbeiter. Das kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <source>Your login is deleted and you are signed out. The hours you logged stay with the business — they are part of its site record.</source>
            <translation>Ihr Zugang wird gelöscht und Sie werden abgemeldet. Die erfassten Stunden bleiben beim Betrieb – sie gehören zu seinem Baustellenprotokoll.</translation>
        </message>
        <message>
            <source>Delete for good</source>
            <translation>Endgültig löschen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>Shell</name>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Platform</source>
            <translation>Plattform</translation>
        </message>
        <message>
            <source>Manage</source>
            <translation>Verwalten</translation>
        </message>
        <message>
            <source>Site</source>
            <translation>Baustelle</translation>
        </message>
        <message>
            <source>Bookkeeping</source>
            <translation>Buchhaltung</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Mehr</translation>
        </message>
        <message>
            <source>Foreman</source>
            <translation>Vorarbeiter</translation>
        </message>
        <message>
            <source>Worker</source>
            <translation>Arbeiter</translation>
        </message>
    </context>
    <context>
        <name>SignInScreen</name>
        <message>
            <source>Enter the code</source>
            <translation>Code eingeben</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Willkommen zurück</translation>
        </message>
        <message>
            <source>We sent a 6-digit code to %1.</source>
            <translation>Wir haben einen 6-stelligen Code an %1 gesendet.</translation>
        </message>
        <message>
            <source>Sign in with your password — or have a code mailed to you.</source>
            <translation>Melden Sie sich mit Ihrem Passwort an — oder lassen Sie sich einen Code schicken.</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message>
            <source>We mail you a 6-digit code. No password needed.</source>
            <translation>Wir schicken Ihnen einen 6-stelligen Code. Kein Passwort nötig.</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>Anmelden</translation>
        </message>
        <message>
            <source>Send code</source>
            <translation>Code senden</translation>
        </message>
        <message>
            <source>No account yet? Sign up</source>
            <translation>Noch kein Konto? Registrieren</translation>
        </message>
    </context>
    <context>
        <name>SignUpScreen</name>
        <message>
            <source>How do we reach you?</source>
            <translation>Wie erreichen wir dich?</translation>
        </message>
        <message>
            <source>What kind of business are you?</source>
            <translation>Was für ein Betrieb seid ihr?</translation>
        </message>
        <message>
            <source>How many of you are there?</source>
            <translation>Wie viele seid ihr?</translation>
        </message>
        <message>
            <source>What is your business called?</source>
            <translation>Wie heißt euer Betrieb?</translation>
        </message>
        <message>
            <source>Finally, a password</source>
            <translation>Zum Schluss ein Passwort</translation>
        </message>
        <message>
            <source>You will sign in with this address.</source>
            <translation>Mit dieser Adresse meldest du dich an.</translation>
        </message>
        <message>
            <source>So the examples and templates match your work.</source>
            <translation>Damit Beispiele und Vorlagen zu eurer Arbeit passen.</translation>
        </message>
        <message>
            <source>Just for orientation — you can approve more at any time.</source>
            <translation>Nur zur Orientierung – ihr könnt jederzeit weitere freischalten.</translation>
        </message>
        <message>
            <source>The name goes on quotes and invoices.</source>
            <translation>Der Name steht auf Angeboten und Rechnungen.</translation>
        </message>
        <message>
            <source>At least 6 characters. Then you are in.</source>
            <translation>Mindestens 6 Zeichen. Dann bist du drin.</translation>
        </message>
        <message>
            <source>Ready in two minutes</source>
            <translation>In zwei Minuten startklar</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Schritt %1 von %2</translation>
        </message>
        <message>
            <source>Create account</source>
            <translation>Konto erstellen</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Company name</source>
            <translation>Firmenname</translation>
        </message>
        <message>
            <source>Full name</source>
            <translation>Vollständiger Name</translation>
        </message>
        <message>
            <source>This is how your team sees you.</source>
            <translation>So sieht dich dein Team.</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message>
            <source>You are a worker? Your boss adds you — then sign in here with your email.</source>
            <translation>Du bist Mitarbeiter? Dein Chef legt dich an – dann meldest du dich hier mit deiner E-Mail an.</translation>
        </message>
        <message>
            <source>Already have an account? Sign in</source>
            <translation>Schon ein Konto? Anmelden</translation>
        </message>
        <message>
            <source>Enter the code</source>
            <translation>Code eingeben</translation>
        </message>
        <message>
            <source>We sent a 6-digit code to %1.</source>
            <translation>Wir haben einen 6-stelligen Code an %1 geschickt.</translation>
        </message>
    </context>
    <context>
        <name>SiteLogCard</name>
        <message>
            <source>More</source>
            <translation>Mehr</translation>
        </message>
        <message>
            <source>Edit row</source>
            <translation>Zeile bearbeiten</translation>
        </message>
        <message>
            <source>Duplicate row</source>
            <translation>Zeile duplizieren</translation>
        </message>
        <message>
            <source>Delete row</source>
            <translation>Zeile löschen</translation>
        </message>
    </context>
    <context>
        <name>SiteLogConfirmDialog</name>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
    </context>
    <context>
        <name>SiteLogEntryDetails</name>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Edit row</source>
            <translation>Zeile bearbeiten</translation>
        </message>
        <message>
            <source>People &amp; working hours</source>
            <translation>Personen &amp; Arbeitszeiten</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Gesamt</translation>
        </message>
        <message>
            <source>Description of the work</source>
            <translation>Beschreibung der Arbeit</translation>
        </message>
        <message>
            <source>Photos (as many as you like)</source>
            <translation>Fotos (beliebig viele)</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
    </context>
    <context>
        <name>SiteLogRenameDialog</name>
        <message>
            <source>Rename site</source>
            <translation>Baustelle umbenennen</translation>
        </message>
        <message>
            <source>Site</source>
            <translation>Baustelle</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
    </context>
    <context>
        <name>SiteLogScreen</name>
        <message>
            <source>Duplicate row</source>
            <translation>Zeile duplizieren</translation>
        </message>
        <message>
            <source>Delete row</source>
            <translation>Zeile löschen</translation>
        </message>
        <message>
            <source>Delete this row? This cannot be undone.</source>
            <translation>Diese Zeile löschen? Das kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <source>Delete site</source>
            <translation>Baustelle löschen</translation>
        </message>
        <message>
            <source>Delete this site and all of its rows?</source>
            <translation>Diese Baustelle und alle ihre Zeilen löschen?</translation>
        </message>
    </context>
    <context>
        <name>SiteLogSiteMenu</name>
        <message>
            <source>Show as cards</source>
            <translation>Als Karten anzeigen</translation>
        </message>
        <message>
            <source>Show as table</source>
            <translation>Als Tabelle anzeigen</translation>
        </message>
        <message>
            <source>Rename site</source>
            <translation>Baustelle umbenennen</translation>
        </message>
        <message>
            <source>New column</source>
            <translation>Neue Spalte</translation>
        </message>
        <message>
            <source>Delete site</source>
            <translation>Baustelle löschen</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Export hours (CSV)</source>
            <translation>Stunden exportieren (CSV)</translation>
        </message>
        <message>
            <source>Export hours (Excel)</source>
            <translation>Stunden exportieren (Excel)</translation>
        </message>
    </context>
    <context>
        <name>SiteLogState</name>
        <message>
            <source>Nothing found. Adjust the filters.</source>
            <translation>Nichts gefunden. Passen Sie die Filter an.</translation>
        </message>
        <message>
            <source>Clear filters</source>
            <translation>Filter zurücksetzen</translation>
        </message>
        <message>
            <source>New row</source>
            <translation>Neue Zeile</translation>
        </message>
        <message>
            <source>No rows yet. Tap “New row”.</source>
            <translation>Noch keine Zeilen. Tippen Sie auf „Neue Zeile“.</translation>
        </message>
    </context>
    <context>
        <name>SiteLogTableHead</name>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>People &amp; working hours</source>
            <translation>Personen &amp; Arbeitszeiten</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Gesamt</translation>
        </message>
        <message>
            <source>Description of the work</source>
            <translation>Beschreibung der Arbeit</translation>
        </message>
        <message>
            <source>Photos (as many as you like)</source>
            <translation>Fotos (beliebig viele)</translation>
        </message>
        <message>
            <source>Column</source>
            <translation>Spalte</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Delete column</source>
            <translation>Spalte löschen</translation>
        </message>
    </context>
    <context>
        <name>SiteLogTableRow</name>
        <message>
            <source>Edit row</source>
            <translation>Zeile bearbeiten</translation>
        </message>
        <message>
            <source>Duplicate row</source>
            <translation>Zeile duplizieren</translation>
        </message>
        <message>
            <source>Delete row</source>
            <translation>Zeile löschen</translation>
        </message>
    </context>
    <context>
        <name>SiteLogTop</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Site menu</source>
            <translation>Baustellenmenü</translation>
        </message>
        <message>
            <source>New row</source>
            <translation>Neue Zeile</translation>
        </message>
        <message>
            <source>Filters</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>Show as cards</source>
            <translation>Als Karten anzeigen</translation>
        </message>
        <message>
            <source>Show as table</source>
            <translation>Als Tabelle anzeigen</translation>
        </message>
        <message>
            <source>Search …</source>
            <translation>Suchen …</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
    </context>
    <context>
        <name>TeamPanel</name>
        <message>
            <source>My team</source>
            <translation>Mein Team</translation>
        </message>
        <message>
            <source>Approve and manage your workers.</source>
            <translation>Geben Sie Ihre Mitarbeiter frei und verwalten Sie sie.</translation>
        </message>
        <message>
            <source>No workers assigned yet.</source>
            <translation>Noch keine Mitarbeiter zugeordnet.</translation>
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
        <message>
            <source>Quarter</source>
            <translation>Quartal</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>Etwas ist schiefgelaufen</translation>
        </message>
        <message>
            <source>Wrong email or password</source>
            <translation>E-Mail oder Passwort falsch</translation>
        </message>
        <message>
            <source>This email is already registered</source>
            <translation>Diese E-Mail ist bereits registriert</translation>
        </message>
        <message>
            <source>This email is not registered</source>
            <translation>Diese E-Mail ist nicht registriert</translation>
        </message>
        <message>
            <source>That code is wrong</source>
            <translation>Der Code ist falsch</translation>
        </message>
        <message>
            <source>That code has expired</source>
            <translation>Der Code ist abgelaufen</translation>
        </message>
        <message>
            <source>The code cannot reach this address yet: the sending domain is not verified at Resend. Please sign in with your password.</source>
            <translation>Der Code kann diese Adresse noch nicht erreichen: Die Absenderdomain ist bei Resend nicht verifiziert. Bitte melden Sie sich mit Ihrem Passwort an.</translation>
        </message>
        <message>
            <source>The code could not be sent. Please try again later.</source>
            <translation>Der Code konnte nicht gesendet werden. Bitte versuchen Sie es später erneut.</translation>
        </message>
        <message>
            <source>You cannot change your own account</source>
            <translation>Sie können Ihr eigenes Konto nicht ändern</translation>
        </message>
        <message>
            <source>No connection to the server. Check your internet and try again.</source>
            <translation>Keine Verbindung zum Server. Prüfen Sie Ihr Internet und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>This person has no email address yet.</source>
            <translation>Diese Person hat noch keine E-Mail-Adresse.</translation>
        </message>
        <message>
            <source>Invitation sent</source>
            <translation>Einladung gesendet</translation>
        </message>
        <message>
            <source>Make foreman</source>
            <translation>Zum Vorarbeiter machen</translation>
        </message>
        <message>
            <source>Make worker</source>
            <translation>Zum Arbeiter machen</translation>
        </message>
        <message>
            <source>Add at least one person</source>
            <translation>Mindestens eine Person hinzufügen</translation>
        </message>
        <message>
            <source>Break %1min</source>
            <translation>Pause %1 Min.</translation>
        </message>
        <message>
            <source>Site</source>
            <translation>Baustelle</translation>
        </message>
        <message numerus="yes">
            <source>%n entries</source>
            <translation>
                <numerusform>%n Eintrag</numerusform>
                <numerusform>%n Einträge</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 von %2</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>Gespeichert</translation>
        </message>
        <message>
            <source>Last worked %1</source>
            <translation>Zuletzt gearbeitet %1</translation>
        </message>
        <message numerus="yes">
            <source>%n sites</source>
            <translation>
                <numerusform>%n Baustelle</numerusform>
                <numerusform>%n Baustellen</numerusform>
            </translation>
        </message>
        <message>
            <source>No site for this month yet. Tap “New site” to begin.</source>
            <translation>Für diesen Monat gibt es noch keine Baustelle. Tippen Sie auf „Neue Baustelle“, um zu beginnen.</translation>
        </message>
        <message>
            <source>The admin has not opened a site for this month yet.</source>
            <translation>Der Admin hat für diesen Monat noch keine Baustelle angelegt.</translation>
        </message>
        <message>
            <source>Person</source>
            <translation>Person</translation>
        </message>
        <message>
            <source>Organisation</source>
            <translation>Organisation</translation>
        </message>
        <message>
            <source>Create “%1” as a new customer</source>
            <translation>„%1“ als neuen Kunden anlegen</translation>
        </message>
        <message>
            <source>Contact person</source>
            <translation>Ansprechpartner</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Telefon</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Adresse</translation>
        </message>
        <message>
            <source>VAT ID</source>
            <translation>UID-Nummer</translation>
        </message>
        <message>
            <source>Customer number</source>
            <translation>Kundennummer</translation>
        </message>
        <message>
            <source>Nothing found. Adjust the filters.</source>
            <translation>Nichts gefunden. Passen Sie die Filter an.</translation>
        </message>
        <message>
            <source>No customers yet.</source>
            <translation>Noch keine Kunden.</translation>
        </message>
        <message>
            <source>No invoice this month yet.</source>
            <translation>Noch keine Rechnung in diesem Monat.</translation>
        </message>
        <message>
            <source>This customer has no email address.</source>
            <translation>Dieser Kunde hat keine E-Mail-Adresse.</translation>
        </message>
        <message>
            <source>Invoice %1</source>
            <translation>Rechnung %1</translation>
        </message>
        <message>
            <source>Hello,

please find invoice %1 attached. Thank you for your business.</source>
            <translation>Guten Tag,

anbei erhalten Sie die Rechnung %1. Vielen Dank für Ihren Auftrag.</translation>
        </message>
        <message>
            <source>Invoice sent</source>
            <translation>Rechnung gesendet</translation>
        </message>
        <message>
            <source> · Copy to %1</source>
            <translation> · Kopie an %1</translation>
        </message>
        <message>
            <source>Saved as %1</source>
            <translation>Gespeichert als %1</translation>
        </message>
        <message>
            <source>Quote %1</source>
            <translation>Angebot %1</translation>
        </message>
        <message>
            <source>Hello,

please find our quote %1 attached. We are happy to answer any questions.</source>
            <translation>Guten Tag,

anbei erhalten Sie unser Angebot %1. Für Fragen stehen wir gerne zur Verfügung.</translation>
        </message>
        <message>
            <source>Quote sent</source>
            <translation>Angebot gesendet</translation>
        </message>
        <message>
            <source>Give at least one position a title.</source>
            <translation>Geben Sie mindestens einer Position einen Titel.</translation>
        </message>
        <message numerus="yes">
            <source>%n quotes</source>
            <translation>
                <numerusform>%n Angebot</numerusform>
                <numerusform>%n Angebote</numerusform>
            </translation>
        </message>
        <message>
            <source>No quote for this month yet.</source>
            <translation>Noch kein Angebot in diesem Monat.</translation>
        </message>
        <message>
            <source>Hours report</source>
            <translation>Stundenbericht</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Tag</translation>
        </message>
        <message>
            <source>Hours</source>
            <translation>Stunden</translation>
        </message>
        <message>
            <source>Description of the work</source>
            <translation>Beschreibung der Arbeit</translation>
        </message>
        <message>
            <source>Total: %1   ·   %2 Days</source>
            <translation>Gesamt: %1   ·   %2 Tage</translation>
        </message>
        <message>
            <source>Printed on </source>
            <translation>Gedruckt am </translation>
        </message>
        <message>
            <source>Work log</source>
            <translation>Arbeitsprotokoll</translation>
        </message>
        <message>
            <source>People &amp; working hours</source>
            <translation>Personen &amp; Arbeitszeiten</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Gesamt</translation>
        </message>
        <message>
            <source>Total: %1</source>
            <translation>Gesamt: %1</translation>
        </message>
        <message>
            <source>Choose dates</source>
            <translation>Daten wählen</translation>
        </message>
        <message numerus="yes">
            <source>%n Days</source>
            <translation>
                <numerusform>%n Tag</numerusform>
                <numerusform>%n Tage</numerusform>
            </translation>
        </message>
        <message>
            <source>Average per day: %1</source>
            <translation>Durchschnitt pro Tag: %1</translation>
        </message>
        <message>
            <source>Break: %1</source>
            <translation>Pause: %1</translation>
        </message>
        <message>
            <source>Admin</source>
            <translation>Admin</translation>
        </message>
        <message>
            <source>Foreman</source>
            <translation>Vorarbeiter</translation>
        </message>
        <message>
            <source>Worker</source>
            <translation>Mitarbeiter</translation>
        </message>
        <message>
            <source>With </source>
            <translation>Bei </translation>
        </message>
        <message>
            <source>Code for %1: %2</source>
            <translation>Code für %1: %2</translation>
        </message>
        <message>
            <source>Painting</source>
            <translation>Malerei</translation>
        </message>
        <message>
            <source>Construction</source>
            <translation>Bau</translation>
        </message>
        <message>
            <source>Electrical</source>
            <translation>Elektro</translation>
        </message>
        <message>
            <source>Plumbing</source>
            <translation>Installation</translation>
        </message>
        <message>
            <source>Carpentry</source>
            <translation>Zimmerei</translation>
        </message>
        <message>
            <source>Another trade</source>
            <translation>Anderes Handwerk</translation>
        </message>
        <message>
            <source>Just me</source>
            <translation>Ich allein</translation>
        </message>
        <message>
            <source>2–5</source>
            <translation>2–5</translation>
        </message>
        <message>
            <source>6–15</source>
            <translation>6–15</translation>
        </message>
        <message>
            <source>More than 15</source>
            <translation>Mehr als 15</translation>
        </message>
        <message>
            <source>This is not an IBAN</source>
            <translation>Das ist keine IBAN</translation>
        </message>
        <message>
            <source>The IBAN's check digits do not match — is there a typo?</source>
            <translation>Die Prüfziffern der IBAN stimmen nicht – vielleicht ein Tippfehler?</translation>
        </message>
        <message>
            <source>A BIC has 8 or 11 characters</source>
            <translation>Eine BIC hat 8 oder 11 Zeichen</translation>
        </message>
        <message>
            <source>Country letters and number, for example DE123456789</source>
            <translation>Länderkürzel und Nummer, zum Beispiel DE123456789</translation>
        </message>
        <message>
            <source>Check the marked fields</source>
            <translation>Bitte die markierten Felder prüfen</translation>
        </message>
        <message>
            <source>No site</source>
            <translation>Keine Baustelle</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Art</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Supplier</source>
            <translation>Lieferant</translation>
        </message>
        <message>
            <source>Gross amount</source>
            <translation>Bruttobetrag</translation>
        </message>
        <message>
            <source>VAT rate %</source>
            <translation>USt.-Satz %</translation>
        </message>
        <message>
            <source>VAT</source>
            <translation>USt.</translation>
        </message>
        <message>
            <source>Net amount</source>
            <translation>Nettobetrag</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Notiz</translation>
        </message>
        <message>
            <source>Expense</source>
            <translation>Ausgabe</translation>
        </message>
        <message>
            <source>Income</source>
            <translation>Einnahme</translation>
        </message>
        <message>
            <source>VAT %1 · net %2</source>
            <translation>USt. %1 · netto %2</translation>
        </message>
        <message>
            <source>Receipts</source>
            <translation>Belege</translation>
        </message>
        <message>
            <source>No receipt</source>
            <translation>Kein Beleg</translation>
        </message>
        <message numerus="yes">
            <source>%n receipts</source>
            <translation>
                <numerusform>%n Beleg</numerusform>
                <numerusform>%n Belege</numerusform>
            </translation>
        </message>
        <message>
            <source>VAT in expenses %1 · in income %2</source>
            <translation>USt. in Ausgaben %1 · in Einnahmen %2</translation>
        </message>
        <message>
            <source>No receipt this month yet.</source>
            <translation>Noch kein Beleg in diesem Monat.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Beginn</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Ende</translation>
        </message>
        <message>
            <source>Break (min)</source>
            <translation>Pause (Min.)</translation>
        </message>
        <message>
            <source>Worked hours</source>
            <translation>Arbeitsstunden</translation>
        </message>
        <message>
            <source>Not a number, e.g. 3.5 or 3,5</source>
            <translation>Keine Zahl, z. B. 3.5 oder 3,5</translation>
        </message>
        <message>
            <source>A side cannot be negative</source>
            <translation>Eine Seite kann nicht negativ sein</translation>
        </message>
        <message>
            <source>At most 10000 m</source>
            <translation>Höchstens 10000 m</translation>
        </message>
        <message>
            <source>Total: %1 m²</source>
            <translation>Gesamt: %1 m²</translation>
        </message>
        <message>
            <source>Length (m)</source>
            <translation>Länge (m)</translation>
        </message>
        <message>
            <source>Width (m)</source>
            <translation>Breite (m)</translation>
        </message>
        <message>
            <source>Height (m)</source>
            <translation>Höhe (m)</translation>
        </message>
        <message numerus="yes">
            <source>%n calculations</source>
            <translation>
                <numerusform>%n Berechnung</numerusform>
                <numerusform>%n Berechnungen</numerusform>
            </translation>
        </message>
        <message>
            <source>New calculation</source>
            <translation>Neue Berechnung</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Fläche</translation>
        </message>
        <message numerus="yes">
            <source>%n approvals pending</source>
            <translation>
                <numerusform>%n Freigabe ausstehend</numerusform>
                <numerusform>%n Freigaben ausstehend</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n open requests</source>
            <translation>
                <numerusform>%n offene Anfrage</numerusform>
                <numerusform>%n offene Anfragen</numerusform>
            </translation>
        </message>
        <message>
            <source>Entries</source>
            <translation>Einträge</translation>
        </message>
        <message>
            <source>Sites</source>
            <translation>Baustellen</translation>
        </message>
        <message>
            <source>My team</source>
            <translation>Mein Team</translation>
        </message>
        <message>
            <source>Request access</source>
            <translation>Zugangsanfragen</translation>
        </message>
        <message>
            <source>Company profile and logo</source>
            <translation>Firmenprofil und Logo</translation>
        </message>
        <message>
            <source>Address, VAT ID and logo appear on every invoice.</source>
            <translation>Adresse, UID-Nummer und Logo stehen auf jeder Rechnung.</translation>
        </message>
        <message>
            <source>Approve workers</source>
            <translation>Mitarbeiter freigeben</translation>
        </message>
        <message>
            <source>You add your people — they never sign up themselves.</source>
            <translation>Sie legen Ihre Leute an — sie registrieren sich nie selbst.</translation>
        </message>
        <message>
            <source>Open a site</source>
            <translation>Baustelle anlegen</translation>
        </message>
        <message>
            <source>Every site collects hours, photos and areas.</source>
            <translation>Jede Baustelle sammelt Stunden, Fotos und Flächen.</translation>
        </message>
        <message>
            <source>Record hours</source>
            <translation>Stunden erfassen</translation>
        </message>
        <message>
            <source>Who was where today, and for how long?</source>
            <translation>Wer war heute wo, und wie lange?</translation>
        </message>
        <message>
            <source>Add your first customer</source>
            <translation>Ersten Kunden anlegen</translation>
        </message>
        <message>
            <source>Customers tie quotes, invoices and sites together.</source>
            <translation>Kunden verbinden Angebote, Rechnungen und Baustellen.</translation>
        </message>
        <message>
            <source>Write your first invoice</source>
            <translation>Erste Rechnung schreiben</translation>
        </message>
        <message>
            <source>Recorded hours turn into a finished invoice.</source>
            <translation>Erfasste Stunden werden zur fertigen Rechnung.</translation>
        </message>
        <message>
            <source>Hello, %1</source>
            <translation>Hallo, %1</translation>
        </message>
        <message>
            <source>Quotes</source>
            <translation>Angebote</translation>
        </message>
        <message>
            <source>m² calculator</source>
            <translation>m²-Rechner</translation>
        </message>
        <message numerus="yes">
            <source>%n people</source>
            <translation>
                <numerusform>%n Person</numerusform>
                <numerusform>%n Personen</numerusform>
            </translation>
        </message>
        <message>
            <source>Last %1</source>
            <translation>Zuletzt %1</translation>
        </message>
        <message>
            <source>Report schedule saved.</source>
            <translation>Versandplan gespeichert.</translation>
        </message>
        <message>
            <source>The account could not be deleted.</source>
            <translation>Das Konto konnte nicht gelöscht werden.</translation>
        </message>
        <message>
            <source>Only an invoice that has left the company is cancelled, and a cancellation invoice is not cancelled again.</source>
            <translation>Storniert wird nur eine Rechnung, die das Unternehmen verlassen hat, und eine Stornorechnung wird nicht noch einmal storniert.</translation>
        </message>
        <message>
            <source>Invoice %1 has left the company and can no longer be changed. Cancel it and write a new one.</source>
            <translation>Die Rechnung %1 hat das Unternehmen verlassen und kann nicht mehr geändert werden. Stornieren Sie sie und schreiben Sie eine neue.</translation>
        </message>
        <message>
            <source>Left the company on %1 and is kept as it left: only its status changes. A correction is a cancellation and a new invoice.</source>
            <translation>Hat das Unternehmen am %1 verlassen und bleibt so erhalten, wie sie hinausging: Nur ihr Status ändert sich. Korrigiert wird mit einer Stornorechnung und einer neuen Rechnung.</translation>
        </message>
        <message>
            <source>This company already has its owner. Ask the owner or a foreman to add your account.</source>
            <translation>Diese Firma hat bereits ihren Inhaber. Bitten Sie den Inhaber oder einen Vorarbeiter, Ihr Konto anzulegen.</translation>
        </message>
        <message>
            <source>An invoice without a number cannot be issued.</source>
            <translation>Eine Rechnung ohne Nummer kann nicht ausgestellt werden.</translation>
        </message>
        <message>
            <source>Invoice %1 issued</source>
            <translation>Rechnung %1 ausgestellt</translation>
        </message>
        <message>
            <source>Worked (min)</source>
            <translation>Gearbeitet (Min.)</translation>
        </message>
    </context>
    <context>
        <name>TimePickerDialog</name>
        <message>
            <source>Time</source>
            <translation>Uhrzeit</translation>
        </message>
        <message>
            <source>Enter a time such as 07:30</source>
            <translation>Geben Sie eine Uhrzeit wie 07:30 ein</translation>
        </message>
        <message>
            <source>Hour</source>
            <translation>Stunde</translation>
        </message>
        <message>
            <source>Minute</source>
            <translation>Minute</translation>
        </message>
    </context>
    <context>
        <name>UnsavedChangesGuard</name>
        <message>
            <source>Discard changes?</source>
            <translation>Änderungen verwerfen?</translation>
        </message>
        <message>
            <source>Your changes have not been saved and will be lost.</source>
            <translation>Ihre Änderungen wurden nicht gespeichert und gehen verloren.</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Verwerfen</translation>
        </message>
        <message>
            <source>Keep editing</source>
            <translation>Weiter bearbeiten</translation>
        </message>
    </context>
    <context>
        <name>WizardScaffold</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
    </context>
    <context>
        <name>WorkerHub</name>
        <message>
            <source>My month</source>
            <translation>Mein Monat</translation>
        </message>
        <message>
            <source>Recently recorded</source>
            <translation>Zuletzt erfasst</translation>
        </message>
        <message>
            <source>Latest quotes</source>
            <translation>Neueste Angebote</translation>
        </message>
        <message>
            <source>Latest m²</source>
            <translation>Neueste m²</translation>
        </message>
    </context>
    <context>
        <name>WorkerNameField</name>
        <message>
            <source>Person's name</source>
            <translation>Name der Person</translation>
        </message>
    </context>
</TS>