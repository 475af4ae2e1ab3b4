<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="sq">
    <context>
        <name>AccountCard</name>
        <message>
            <source>Admin</source>
            <translation>Administrator</translation>
        </message>
        <message>
            <source>Foreman</source>
            <translation>Përgjegjës</translation>
        </message>
        <message>
            <source>Worker</source>
            <translation>Punëtor</translation>
        </message>
        <message>
            <source>You run the company: its accounts, roles and sites.</source>
            <translation>Ju drejtoni firmën: llogaritë, rolet dhe kantieret e saj.</translation>
        </message>
        <message>
            <source>You run a crew: open sites, approve workers, see everything your team records.</source>
            <translation>Ju drejtoni një ekip: hapni kantiere, miratoni punëtorë dhe shihni gjithçka që regjistron ekipi juaj.</translation>
        </message>
        <message>
            <source>You record your own hours on your foreman's sites.</source>
            <translation>Ju regjistroni orët tuaja në kantieret e përgjegjësit tuaj.</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Kompania</translation>
        </message>
        <message>
            <source>Your foreman</source>
            <translation>Përgjegjësi juaj</translation>
        </message>
    </context>
    <context>
        <name>AccountDialog</name>
        <message>
            <source>Add account</source>
            <translation>Shto llogari</translation>
        </message>
        <message>
            <source>Full name</source>
            <translation>Emri i plotë</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Temporary password</source>
            <translation>Fjalëkalim i përkohshëm</translation>
        </message>
        <message>
            <source>Worker</source>
            <translation>Punëtor</translation>
        </message>
        <message>
            <source>Foreman</source>
            <translation>Përgjegjës</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anulo</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Ruaj</translation>
        </message>
    </context>
    <context>
        <name>AccountRow</name>
        <message>
            <source>Your account</source>
            <translation>Llogaria jote</translation>
        </message>
        <message>
            <source>Blocked</source>
            <translation>E bllokuar</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>Në pritje</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Më shumë</translation>
        </message>
        <message>
            <source>Make worker</source>
            <translation>Bëje punëtor</translation>
        </message>
        <message>
            <source>Make foreman</source>
            <translation>Bëje përgjegjës</translation>
        </message>
        <message>
            <source>Unblock</source>
            <translation>Zhbllokoje</translation>
        </message>
        <message>
            <source>Approve</source>
            <translation>Mirato</translation>
        </message>
        <message>
            <source>Block</source>
            <translation>Blloko</translation>
        </message>
        <message>
            <source>Set password</source>
            <translation>Vendos fjalëkalimin</translation>
        </message>
        <message>
            <source>Send sign-in code</source>
            <translation>Dërgo kodin e hyrjes</translation>
        </message>
        <message>
            <source>Delete account</source>
            <translation>Fshi llogarinë</translation>
        </message>
    </context>
    <context>
        <name>AccountsPanel</name>
        <message>
            <source>Accounts</source>
            <translation>Llogaritë</translation>
        </message>
        <message>
            <source>Who can sign in, and with which role.</source>
            <translation>Kush mund të hyjë, dhe me cilin rol.</translation>
        </message>
        <message>
            <source>Add account</source>
            <translation>Shto llogari</translation>
        </message>
        <message>
            <source>Set password</source>
            <translation>Vendos fjalëkalimin</translation>
        </message>
        <message>
            <source>New password</source>
            <translation>Fjalëkalimi i ri</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anulo</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Ruaj</translation>
        </message>
        <message>
            <source>Delete account</source>
            <translation>Fshi llogarinë</translation>
        </message>
        <message>
            <source>Revoke access for this account?</source>
            <translation>Të hiqet qasja për këtë llogari?</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Fshi</translation>
        </message>
    </context>
    <context>
        <name>AdminScreen</name>
        <message>
            <source>Administration</source>
            <translation>Administrimi</translation>
        </message>
        <message>
            <source>Manage the company, the columns and the accounts.</source>
            <translation>Menaxho firmën, kolonat dhe llogaritë.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Prapa</translation>
        </message>
        <message>
            <source>Admins only</source>
            <translation>Vetëm për administratorët</translation>
        </message>
        <message>
            <source>Employees</source>
            <translation>Punonjësit</translation>
        </message>
        <message>
            <source>Names are suggested while filling rows. New names are added automatically.</source>
            <translation>Emrat sugjerohen gjatë plotësimit të rreshtave. Emrat e rinj shtohen automatikisht.</translation>
        </message>
        <message>
            <source>%1 Employees</source>
            <translation>%1 punonjës</translation>
        </message>
        <message>
            <source>Manage employees</source>
            <translation>Menaxho punonjësit</translation>
        </message>
    </context>
    <context>
        <name>AnnotationChips</name>
        <message>
            <source>Measurement</source>
            <translation>Matja</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Fshi</translation>
        </message>
    </context>
    <context>
        <name>AppShell</name>
        <message>
            <source>Settings</source>
            <translation>Cilësimet</translation>
        </message>
        <message>
            <source>You are looking at %1</source>
            <translation>Po shikoni %1</translation>
        </message>
        <message>
            <source>Back to my company</source>
            <translation>Kthehu te firma ime</translation>
        </message>
    </context>
    <context>
        <name>AuthScaffold</name>
        <message>
            <source>Sites, hours, photos and quotes in one place.</source>
            <translation>Kantiere, orë, foto dhe oferta në një vend.</translation>
        </message>
        <message>
            <source>Hours per worker — we do the sums</source>
            <translation>Orët për çdo punëtor — ne i mbledhim</translation>
        </message>
        <message>
            <source>Unlimited photos, shrunk automatically</source>
            <translation>Foto pa kufi, të zvogëluara automatikisht</translation>
        </message>
        <message>
            <source>Print the monthly report or send it as a PDF</source>
            <translation>Printoni raportin mujor ose dërgojeni si PDF</translation>
        </message>
    </context>
    <context>
        <name>CalendarScreen</name>
        <message>
            <source>Calendar</source>
            <translation>Kalendari</translation>
        </message>
        <message>
            <source>Appointments and what has to be done.</source>
            <translation>Takimet dhe çfarë duhet bërë.</translation>
        </message>
        <message>
            <source>Previous month</source>
            <translation>Muaji i kaluar</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Muaji tjetër</translation>
        </message>
    </context>
    <context>
        <name>CodeStep</name>
        <message>
            <source>Confirm</source>
            <translation>Konfirmo</translation>
        </message>
        <message>
            <source>New code in %1s</source>
            <translation>Kod i ri pas %1 s</translation>
        </message>
        <message>
            <source>Send a new code</source>
            <translation>Dërgo një kod të ri</translation>
        </message>
        <message>
            <source>Use another email</source>
            <translation>Përdor një email tjetër</translation>
        </message>
    </context>
    <context>
        <name>ColumnDialog</name>
        <message>
            <source>Column name</source>
            <translation>Emri i kolonës</translation>
        </message>
        <message>
            <source>New column</source>
            <translation>Kolonë e re</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anulo</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Ruaj</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Tekst</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Numër</translation>
        </message>
    </context>
    <context>
        <name>ColumnRow</name>
        <message>
            <source>Move up</source>
            <translation>Lëviz lart</translation>
        </message>
        <message>
            <source>Move down</source>
            <translation>Lëviz poshtë</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Ndrysho</translation>
        </message>
        <message>
            <source>Delete column</source>
            <translation>Fshi kolonën</translation>
        </message>
    </context>
    <context>
        <name>ColumnsPanel</name>
        <message>
            <source>Custom columns</source>
            <translation>Kolona të personalizuara</translation>
        </message>
        <message>
            <source>Extra fields shown in every site table.</source>
            <translation>Fusha shtesë që shfaqen në çdo tabelë kantieri.</translation>
        </message>
        <message>
            <source>Column</source>
            <translation>Kolonë</translation>
        </message>
        <message>
            <source>No custom columns yet.</source>
            <translation>Ende nuk ka kolona të personalizuara.</translation>
        </message>
    </context>
    <context>
        <name>ComingScreen</name>
        <message>
            <source>This part of Ostrelo is being built.</source>
            <translation>Kjo pjesë e Ostrelo po ndërtohet.</translation>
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
            <translation>Galeria</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Kompania</translation>
        </message>
        <message>
            <source>Shown on the home page and on printed reports.</source>
            <translation>Shfaqet në faqen kryesore dhe në raportet e shtypura.</translation>
        </message>
        <message>
            <source>Company name</source>
            <translation>Emri i firmës</translation>
        </message>
        <message>
            <source>Change logo</source>
            <translation>Ndrysho logon</translation>
        </message>
        <message>
            <source>Remove logo</source>
            <translation>Hiq logon</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Ruaj</translation>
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
            <translation>Ngarko logon</translation>
        </message>
        <message>
            <source>Remove logo</source>
            <translation>Hiq logon</translation>
        </message>
        <message>
            <source>Company name</source>
            <translation>Emri i firmës</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Telefoni</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Adresa</translation>
        </message>
        <message>
            <source>Street</source>
            <translation>Rruga</translation>
        </message>
        <message>
            <source>Postcode</source>
            <translation>Kodi postar</translation>
        </message>
        <message>
            <source>City</source>
            <translation>Qyteti</translation>
        </message>
        <message>
            <source>Country</source>
            <translation>Shteti</translation>
        </message>
        <message>
            <source>Tax</source>
            <translation>Tatimi</translation>
        </message>
        <message>
            <source>VAT ID</source>
            <translation>NIPT</translation>
        </message>
        <message>
            <source>Small business</source>
            <translation>Biznes i vogël</translation>
        </message>
        <message>
            <source>Do not charge VAT (§ 6 (1) 27 UStG).</source>
            <translation>Mos llogarit TVSH (§ 6 (1) 27 UStG).</translation>
        </message>
        <message>
            <source>Bank details</source>
            <translation>Të dhënat bankare</translation>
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
            <translation>Parazgjedhjet e faturës</translation>
        </message>
        <message>
            <source>Number prefix</source>
            <translation>Parashtesa e numrit</translation>
        </message>
        <message>
            <source>Footer on invoices</source>
            <translation>Fundi i faqes në fatura</translation>
        </message>
        <message>
            <source>Send invoices as e-invoices (ZUGFeRD)</source>
            <translation>Dërgo faturat si e-fatura (ZUGFeRD)</translation>
        </message>
        <message>
            <source>The PDF carries the invoice as XML (EN 16931) for the customer's accounting. Needs the address, the VAT ID or tax number and, for a transfer, the IBAN.</source>
            <translation>PDF-ja mbart faturën si XML (EN 16931) për kontabilitetin e klientit. Duhen adresa, NIPT-i ose numri tatimor dhe, për transfertë, IBAN-i.</translation>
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
            <translation>Galeria</translation>
        </message>
        <message>
            <source>Company profile</source>
            <translation>Profili i firmës</translation>
        </message>
        <message>
            <source>Name, logo, address, VAT ID and bank details — everything that appears on an invoice.</source>
            <translation>Emri, logoja, adresa, NIPT-i dhe të dhënat bankare – gjithçka që shfaqet në një faturë.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Prapa</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Ruaj</translation>
        </message>
    </context>
    <context>
        <name>CompanySetupScreen</name>
        <message>
            <source>What kind of business are you?</source>
            <translation>Çfarë biznesi jeni?</translation>
        </message>
        <message>
            <source>How many of you are there?</source>
            <translation>Sa veta jeni?</translation>
        </message>
        <message>
            <source>Your look</source>
            <translation>Pamja juaj</translation>
        </message>
        <message>
            <source>All set</source>
            <translation>Gati</translation>
        </message>
        <message>
            <source>So the examples and templates match your work.</source>
            <translation>Që shembujt dhe shabllonet t'i përshtaten punës suaj.</translation>
        </message>
        <message>
            <source>Just for orientation — you can approve more at any time.</source>
            <translation>Vetëm për orientim – mund të miratoni të tjerë në çdo kohë.</translation>
        </message>
        <message>
            <source>The logo and colour appear on every invoice and quote.</source>
            <translation>Logoja dhe ngjyra shfaqen në çdo faturë dhe ofertë.</translation>
        </message>
        <message>
            <source>You can start right away — the rest is filled in later under settings.</source>
            <translation>Mund të filloni menjëherë – pjesa tjetër plotësohet më vonë te cilësimet.</translation>
        </message>
        <message>
            <source>Good to have you here</source>
            <translation>Mirë që jeni këtu</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Hapi %1 nga %2</translation>
        </message>
        <message>
            <source>Fill in later</source>
            <translation>Plotëso më vonë</translation>
        </message>
        <message>
            <source>Get started</source>
            <translation>Fillo</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Vazhdo</translation>
        </message>
        <message>
            <source>What is your business called?</source>
            <translation>Si quhet biznesi juaj?</translation>
        </message>
        <message>
            <source>Upload logo</source>
            <translation>Ngarko logon</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Galeria</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Ngjyra</translation>
        </message>
        <message>
            <source>Do this later</source>
            <translation>Bëje më vonë</translation>
        </message>
    </context>
    <context>
        <name>CustomerDetailScreen</name>
        <message>
            <source>Customers</source>
            <translation>Klientët</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Kthehu</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Ndrysho</translation>
        </message>
        <message>
            <source>New invoice</source>
            <translation>Faturë e re</translation>
        </message>
        <message>
            <source>No customers yet.</source>
            <translation>Ende asnjë klient.</translation>
        </message>
        <message>
            <source>Nothing recorded yet.</source>
            <translation>Ende asgjë e regjistruar.</translation>
        </message>
    </context>
    <context>
        <name>CustomerEditorScreen</name>
        <message>
            <source>New customer</source>
            <translation>Klient i ri</translation>
        </message>
        <message>
            <source>Edit customer</source>
            <translation>Ndrysho klientin</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Kthehu</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Ruaj</translation>
        </message>
    </context>
    <context>
        <name>CustomerForm</name>
        <message>
            <source>Customers</source>
            <translation>Klientët</translation>
        </message>
        <message>
            <source>Organisation</source>
            <translation>Organizatë</translation>
        </message>
        <message>
            <source>Person</source>
            <translation>Person</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Kompania</translation>
        </message>
        <message>
            <source>Contact person</source>
            <translation>Personi i kontaktit</translation>
        </message>
        <message>
            <source>Salutation</source>
            <translation>Përshëndetja</translation>
        </message>
        <message>
            <source>First name</source>
            <translation>Emri</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>Mbiemri</translation>
        </message>
        <message>
            <source>Customer number</source>
            <translation>Numri i klientit</translation>
        </message>
        <message>
            <source>VAT ID</source>
            <translation>Numri i TVSH-së</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Adresa</translation>
        </message>
        <message>
            <source>Street</source>
            <translation>Rruga</translation>
        </message>
        <message>
            <source>Postcode</source>
            <translation>Kodi postar</translation>
        </message>
        <message>
            <source>City</source>
            <translation>Qyteti</translation>
        </message>
        <message>
            <source>Country</source>
            <translation>Shteti</translation>
        </message>
        <message>
            <source>Contact</source>
            <translation>Kontakti</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Telefoni</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Shënim</translation>
        </message>
    </context>
    <context>
        <name>CustomerInvoicesCard</name>
        <message>
            <source>Invoices</source>
            <translation>Faturat</translation>
        </message>
        <message>
            <source>No invoices for this customer yet.</source>
            <translation>Ende asnjë faturë për këtë klient.</translation>
        </message>
    </context>
    <context>
        <name>CustomerPicker</name>
        <message>
            <source>Customers</source>
            <translation>Klientët</translation>
        </message>
        <message>
            <source>Clear filters</source>
            <translation>Pastro filtrat</translation>
        </message>
        <message>
            <source>New customer</source>
            <translation>Klient i ri</translation>
        </message>
        <message>
            <source>First name</source>
            <translation>Emri</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>Mbiemri</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Ruaj</translation>
        </message>
    </context>
    <context>
        <name>CustomerQuotesCard</name>
        <message>
            <source>Quotes</source>
            <translation>Ofertat</translation>
        </message>
        <message>
            <source>No quotes for this customer yet.</source>
            <translation>Ende asnjë ofertë për këtë klient.</translation>
        </message>
    </context>
    <context>
        <name>CustomerRowCard</name>
        <message>
            <source>More</source>
            <translation>Më shumë</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Ndrysho</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Fshi</translation>
        </message>
    </context>
    <context>
        <name>CustomersScreen</name>
        <message>
            <source>Customers</source>
            <translation>Klientët</translation>
        </message>
        <message>
            <source>Who receives your invoices and quotes</source>
            <translation>Kush i merr faturat dhe ofertat tuaja</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Kthehu</translation>
        </message>
        <message>
            <source>New customer</source>
            <translation>Klient i ri</translation>
        </message>
        <message>
            <source>Search customers</source>
            <translation>Kërko klientë</translation>
        </message>
    </context>
    <context>
        <name>DateRangePickerDialog</name>
        <message>
            <source>Choose the first day</source>
            <translation>Zgjidhni ditën e parë</translation>
        </message>
    </context>
    <context>
        <name>DayPanel</name>
        <message>
            <source>Nothing on this day.</source>
            <translation>Asgjë në këtë ditë.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Fshi</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Ora</translation>
        </message>
        <message>
            <source>What needs doing?</source>
            <translation>Çfarë duhet bërë?</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Shto</translation>
        </message>
        <message>
            <source>Site or customer</source>
            <translation>Punishtja ose klienti</translation>
        </message>
        <message>
            <source>Site</source>
            <translation>Punishtja</translation>
        </message>
    </context>
    <context>
        <name>DeleteColumnDialog</name>
        <message>
            <source>Delete column</source>
            <translation>Fshi kolonën</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anulo</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Fshi</translation>
        </message>
    </context>
    <context>
        <name>DeleteQuoteDialog</name>
        <message>
            <source>Delete quote</source>
            <translation>Fshi ofertën</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Fshi</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anulo</translation>
        </message>
    </context>
    <context>
        <name>DeleteSheetDialog</name>
        <message>
            <source>Delete calculation</source>
            <translation>Fshi llogaritjen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Fshi</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anulo</translation>
        </message>
    </context>
    <context>
        <name>EmployeeCardView</name>
        <message>
            <source>Foreman</source>
            <translation>Përgjegjës</translation>
        </message>
        <message>
            <source>Worker</source>
            <translation>Punëtor</translation>
        </message>
        <message>
            <source>Can sign in</source>
            <translation>Mund të hyjë</translation>
        </message>
        <message>
            <source>Inactive</source>
            <translation>Joaktiv</translation>
        </message>
        <message>
            <source>Make worker</source>
            <translation>Bëje punëtor</translation>
        </message>
        <message>
            <source>Make foreman</source>
            <translation>Bëje përgjegjës</translation>
        </message>
        <message>
            <source>Hours report</source>
            <translation>Raporti i orëve</translation>
        </message>
        <message>
            <source>Send invitation</source>
            <translation>Dërgo ftesën</translation>
        </message>
        <message>
            <source>Edit employee</source>
            <translation>Ndrysho punonjësin</translation>
        </message>
    </context>
    <context>
        <name>EmployeeFormSheet</name>
        <message>
            <source>Add employee</source>
            <translation>Shto punonjës</translation>
        </message>
        <message>
            <source>Edit employee</source>
            <translation>Ndrysho punonjësin</translation>
        </message>
        <message>
            <source>Full name</source>
            <translation>Emri i plotë</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Temporary password</source>
            <translation>Fjalëkalim i përkohshëm</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Fshi</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Ruaj</translation>
        </message>
    </context>
    <context>
        <name>EmployeeReportScreen</name>
        <message>
            <source>Back</source>
            <translation>Kthehu</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Mbyll</translation>
        </message>
        <message>
            <source>Hours report</source>
            <translation>Raporti i orëve</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Printo</translation>
        </message>
        <message>
            <source>Clear filters</source>
            <translation>Pastro filtrat</translation>
        </message>
        <message>
            <source>No hours recorded in this period.</source>
            <translation>Nuk ka orë të regjistruara në këtë periudhë.</translation>
        </message>
        <message>
            <source>Choose dates</source>
            <translation>Zgjidh datat</translation>
        </message>
        <message>
            <source>Export CSV</source>
            <translation>Eksporto CSV</translation>
        </message>
        <message>
            <source>Export Excel</source>
            <translation>Eksporto Excel</translation>
        </message>
    </context>
    <context>
        <name>EmployeesScreen</name>
        <message>
            <source>Employees</source>
            <translation>Punonjësit</translation>
        </message>
        <message>
            <source>Names are suggested while filling rows. New names are added automatically.</source>
            <translation>Emrat sugjerohen gjatë plotësimit të rreshtave. Emrat e rinj shtohen automatikisht.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Kthehu</translation>
        </message>
        <message>
            <source>Add employee</source>
            <translation>Shto punonjës</translation>
        </message>
        <message>
            <source>Search employees</source>
            <translation>Kërko punonjës</translation>
        </message>
        <message>
            <source>No employees yet.</source>
            <translation>Ende asnjë punonjës.</translation>
        </message>
    </context>
    <context>
        <name>EntryEditorForm</name>
        <message>
            <source>Site</source>
            <translation>Punishtja</translation>
        </message>
        <message>
            <source>e.g. Site Musterstraße 12, Vienna</source>
            <translation>p.sh. Punishtja Musterstraße 12, Vjenë</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>People &amp; working hours</source>
            <translation>Personat &amp; orët e punës</translation>
        </message>
        <message>
            <source>Add person</source>
            <translation>Shto person</translation>
        </message>
        <message>
            <source>Total (people)</source>
            <translation>Gjithsej (personat)</translation>
        </message>
        <message>
            <source>Description of the work</source>
            <translation>Përshkrimi i punës</translation>
        </message>
        <message>
            <source>What was done on this day?</source>
            <translation>Çfarë u bë këtë ditë?</translation>
        </message>
        <message>
            <source>Photos (as many as you like)</source>
            <translation>Foto (sa të doni)</translation>
        </message>
        <message>
            <source>Add photos</source>
            <translation>Shto foto</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Ruaj</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Galeria</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Nga</translation>
        </message>
        <message>
            <source>To</source>
            <translation>Deri</translation>
        </message>
    </context>
    <context>
        <name>EntryEditorScreen</name>
        <message>
            <source>New row</source>
            <translation>Rresht i ri</translation>
        </message>
        <message>
            <source>Edit row</source>
            <translation>Ndrysho rreshtin</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Kthehu</translation>
        </message>
    </context>
    <context>
        <name>ErrorView</name>
        <message>
            <source>Something went wrong</source>
            <translation>Diçka shkoi keq</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Provo përsëri</translation>
        </message>
    </context>
    <context>
        <name>Files</name>
        <message>
            <source>Save as</source>
            <translation>Ruaj si</translation>
        </message>
    </context>
    <context>
        <name>FilterBar</name>
        <message>
            <source>Filters active</source>
            <translation>Filtra aktivë</translation>
        </message>
        <message>
            <source>Filters</source>
            <translation>Filtrat</translation>
        </message>
        <message>
            <source>All people</source>
            <translation>Të gjithë personat</translation>
        </message>
        <message>
            <source>Clear filters</source>
            <translation>Pastro filtrat</translation>
        </message>
    </context>
    <context>
        <name>ForemanConsole</name>
        <message>
            <source>New site</source>
            <translation>Kantier i ri</translation>
        </message>
        <message>
            <source>Add employee</source>
            <translation>Shto punonjës</translation>
        </message>
        <message>
            <source>What's going on</source>
            <translation>Çfarë po ndodh</translation>
        </message>
        <message>
            <source>Approve and manage your workers.</source>
            <translation>Miratoni dhe menaxhoni punëtorët tuaj.</translation>
        </message>
        <message>
            <source>Who works where</source>
            <translation>Kush punon ku</translation>
        </message>
        <message>
            <source>Search a site or a person …</source>
            <translation>Kërkoni një kantier ose një person …</translation>
        </message>
        <message>
            <source>Nothing has been logged this month yet.</source>
            <translation>Këtë muaj nuk është regjistruar ende asgjë.</translation>
        </message>
        <message>
            <source>Nothing found. Adjust the filters.</source>
            <translation>Asgjë nuk u gjet. Përshtatni filtrat.</translation>
        </message>
        <message>
            <source>Clear filters</source>
            <translation>Pastro filtrat</translation>
        </message>
    </context>
    <context>
        <name>GettingStartedCard</name>
        <message>
            <source>Getting started</source>
            <translation>Fillimi</translation>
        </message>
        <message>
            <source>A few minutes and your business is set up.</source>
            <translation>Disa minuta dhe biznesi juaj është gati.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Fillo</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Fshihe</translation>
        </message>
    </context>
    <context>
        <name>HubSection</name>
        <message>
            <source>Open</source>
            <translation>Hap</translation>
        </message>
    </context>
    <context>
        <name>InvoiceDesignPanel</name>
        <message>
            <source>Layout</source>
            <translation>Paraqitja</translation>
        </message>
        <message>
            <source>Classic</source>
            <translation>Klasike</translation>
        </message>
        <message>
            <source>Color band</source>
            <translation>Brez ngjyre</translation>
        </message>
        <message>
            <source>Minimal</source>
            <translation>Minimale</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Ngjyra e theksit</translation>
        </message>
        <message>
            <source>Show company logo</source>
            <translation>Shfaq logon e kompanisë</translation>
        </message>
        <message>
            <source>Logo size</source>
            <translation>Madhësia e logos</translation>
        </message>
        <message>
            <source>Show sender line</source>
            <translation>Shfaq rreshtin e dërguesit</translation>
        </message>
    </context>
    <context>
        <name>InvoiceDetailScreen</name>
        <message>
            <source>Invoice %1</source>
            <translation>Fatura %1</translation>
        </message>
        <message>
            <source>Invoice</source>
            <translation>Faturë</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Kthehu</translation>
        </message>
        <message>
            <source>No invoice this month yet.</source>
            <translation>Ende asnjë faturë këtë muaj.</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Ndrysho</translation>
        </message>
        <message>
            <source>Send by email</source>
            <translation>Dërgo me email</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Printo</translation>
        </message>
        <message>
            <source>Mark as paid</source>
            <translation>Shëno si të paguar</translation>
        </message>
        <message>
            <source>Duplicate invoice</source>
            <translation>Dyfisho faturën</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Më shumë</translation>
        </message>
        <message>
            <source>Draft</source>
            <translation>Draft</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Dërguar</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Anuluar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anulo</translation>
        </message>
        <message>
            <source>Export XRechnung</source>
            <translation>Eksporto XRechnung</translation>
        </message>
        <message>
            <source>The XRechnung cannot be made yet</source>
            <translation>XRechnung nuk mund të krijohet ende</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Save as PDF</source>
            <translation>Ruaj si PDF</translation>
        </message>
        <message>
            <source>Cancel invoice</source>
            <translation>Anulo faturën</translation>
        </message>
        <message>
            <source>Cancellation of invoice %1.</source>
            <translation>Anulim i faturës %1.</translation>
        </message>
        <message>
            <source>Cancel invoice %1?</source>
            <translation>Të anulohet fatura %1?</translation>
        </message>
        <message>
            <source>A cancellation invoice under the next number reverses all its amounts. The invoice itself stays as it left and is marked cancelled.</source>
            <translation>Një faturë anulimi me numrin e radhës anulon të gjitha shumat e saj. Vetë fatura mbetet siç doli dhe shënohet si e anuluar.</translation>
        </message>
        <message>
            <source>Keep it</source>
            <translation>Mbaje</translation>
        </message>
        <message>
            <source>Cancellation invoice %1 was made. Write the corrected invoice now, as a copy of this one?</source>
            <translation>Fatura e anulimit %1 u krijua. Të shkruhet tani fatura e korrigjuar si kopje e kësaj?</translation>
        </message>
        <message>
            <source>Write corrected invoice</source>
            <translation>Shkruaj faturën e korrigjuar</translation>
        </message>
        <message>
            <source>Open cancellation invoice</source>
            <translation>Hap faturën e anulimit</translation>
        </message>
        <message>
            <source>Issue invoice</source>
            <translation>Lësho faturën</translation>
        </message>
        <message>
            <source>Issue and send by email</source>
            <translation>Lësho dhe dërgo me email</translation>
        </message>
        <message>
            <source>Print proof</source>
            <translation>Printo provën</translation>
        </message>
        <message>
            <source>Issue and save as PDF</source>
            <translation>Lësho dhe ruaj si PDF</translation>
        </message>
        <message>
            <source>Issue and export XRechnung</source>
            <translation>Lësho dhe eksporto XRechnung</translation>
        </message>
        <message>
            <source>Issue invoice %1?</source>
            <translation>Të lëshohet fatura %1?</translation>
        </message>
        <message>
            <source>Its PDF is kept as it is now and the invoice is marked sent. It can no longer be changed; a correction takes a cancellation invoice.</source>
            <translation>PDF-ja e saj ruhet ashtu siç është tani dhe fatura shënohet si e dërguar. Ajo nuk mund të ndryshohet më; një korrigjim kërkon një faturë anulimi.</translation>
        </message>
        <message>
            <source>Keep as draft</source>
            <translation>Mbaje si draft</translation>
        </message>
    </context>
    <context>
        <name>InvoiceEditorForm</name>
        <message>
            <source>Invoice number</source>
            <translation>Numri i faturës</translation>
        </message>
        <message>
            <source>Invoice date</source>
            <translation>Data e faturës</translation>
        </message>
        <message>
            <source>Due</source>
            <translation>Afati</translation>
        </message>
        <message>
            <source>Reference / order number</source>
            <translation>Referenca / numri i porosisë</translation>
        </message>
        <message>
            <source>Service period</source>
            <translation>Periudha e shërbimit</translation>
        </message>
        <message>
            <source>Payment term</source>
            <translation>Afati i pagesës</translation>
        </message>
        <message>
            <source>%1 days</source>
            <translation>%1 ditë</translation>
        </message>
        <message>
            <source>Text above the positions</source>
            <translation>Teksti mbi pozicionet</translation>
        </message>
        <message>
            <source>Small business</source>
            <translation>Biznes i vogël</translation>
        </message>
        <message>
            <source>Do not charge VAT (§ 6 (1) 27 UStG).</source>
            <translation>Mos llogarit TVSH (§ 6 (1) 27 UStG).</translation>
        </message>
        <message>
            <source>Discount</source>
            <translation>Zbritje</translation>
        </message>
        <message>
            <source>Text below the positions</source>
            <translation>Teksti nën pozicionet</translation>
        </message>
    </context>
    <context>
        <name>InvoiceEditorScreen</name>
        <message>
            <source>New invoice</source>
            <translation>Faturë e re</translation>
        </message>
        <message>
            <source>Edit invoice</source>
            <translation>Ndrysho faturën</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Prapa</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Pamja paraprake</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Ruaj</translation>
        </message>
        <message>
            <source>The number %1 is already taken. The next free one is %2.</source>
            <translation>Numri %1 është i zënë. I radhës i lirë është %2.</translation>
        </message>
        <message>
            <source>Use %1</source>
            <translation>Përdor %1</translation>
        </message>
        <message>
            <source>Content</source>
            <translation>Përmbajtja</translation>
        </message>
        <message>
            <source>Design</source>
            <translation>Dizajni</translation>
        </message>
        <message>
            <source>How the invoice looks</source>
            <translation>Si duket fatura</translation>
        </message>
        <message>
            <source>This invoice has left the company and is kept exactly as it left, so it can no longer be edited. Cancel it on its page and write a new one.</source>
            <translation>Kjo faturë ka dalë nga kompania dhe ruhet saktësisht siç doli, prandaj nuk mund të përpunohet më. Anulojeni në faqen e saj dhe shkruani një të re.</translation>
        </message>
        <message>
            <source>Open invoice</source>
            <translation>Hap faturën</translation>
        </message>
        <message>
            <source>Print proof</source>
            <translation>Printo provën</translation>
        </message>
    </context>
    <context>
        <name>InvoicePreview</name>
        <message>
            <source>Zoom out</source>
            <translation>Zvogëlo</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>Zmadho</translation>
        </message>
    </context>
    <context>
        <name>InvoiceRowCard</name>
        <message>
            <source>Customers</source>
            <translation>Klientët</translation>
        </message>
    </context>
    <context>
        <name>InvoiceSendSheet</name>
        <message>
            <source>Check before sending</source>
            <translation>Kontrollo para dërgimit</translation>
        </message>
        <message>
            <source>Send now</source>
            <translation>Dërgo tani</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anulo</translation>
        </message>
    </context>
    <context>
        <name>InvoiceStatusPill</name>
        <message>
            <source>Sent</source>
            <translation>Dërguar</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Paguar</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Anuluar</translation>
        </message>
        <message>
            <source>Draft</source>
            <translation>Draft</translation>
        </message>
    </context>
    <context>
        <name>InvoiceTotalsCard</name>
        <message>
            <source>Subtotal</source>
            <translation>Nëntotali</translation>
        </message>
        <message>
            <source>Discount %1 %</source>
            <translation>Zbritje %1 %</translation>
        </message>
        <message>
            <source>Net</source>
            <translation>Neto</translation>
        </message>
        <message>
            <source>VAT %1 %</source>
            <translation>TVSH %1 %</translation>
        </message>
        <message>
            <source>VAT exempt — small business under § 6 (1) 27 UStG.</source>
            <translation>Pa TVSH — biznes i vogël sipas § 6 (1) 27 UStG.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Totali</translation>
        </message>
    </context>
    <context>
        <name>InvoicesScreen</name>
        <message>
            <source>Draft</source>
            <translation>Draft</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Dërguar</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Paguar</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Anuluar</translation>
        </message>
        <message>
            <source>Invoices</source>
            <translation>Faturat</translation>
        </message>
        <message>
            <source>Invoices, customers and amounts</source>
            <translation>Faturat, klientët dhe shumat</translation>
        </message>
        <message>
            <source>New invoice</source>
            <translation>Faturë e re</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Të hapura</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Totali</translation>
        </message>
        <message>
            <source>Search invoice or customer</source>
            <translation>Kërko faturë ose klient</translation>
        </message>
        <message>
            <source>All statuses</source>
            <translation>Të gjitha statuset</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>Language</source>
            <translation>Gjuha</translation>
        </message>
    </context>
    <context>
        <name>LetterheadCard</name>
        <message>
            <source>No logo yet — it appears on every invoice.</source>
            <translation>Ende pa logo — shfaqet në çdo faturë.</translation>
        </message>
        <message>
            <source>Upload logo</source>
            <translation>Ngarko logon</translation>
        </message>
        <message>
            <source>Add a logo</source>
            <translation>Shto një logo</translation>
        </message>
        <message>
            <source>Company profile</source>
            <translation>Profili i kompanisë</translation>
        </message>
    </context>
    <context>
        <name>LocalStore</name>
        <message>
            <source>The disk holding %1 is full, so the last change was not saved. Free some space and try again.</source>
            <translation>Disku që mban %1 është plot, ndaj ndryshimi i fundit nuk u ruajt. Lironi hapësirë dhe provoni përsëri.</translation>
        </message>
        <message>
            <source>Ostrelo cannot write to %1 (%2). Make the file and its folder writable, or choose another place with --data.</source>
            <translation>Ostrelo nuk mund të shkruajë në %1 (%2). Bëjeni skedarin dhe dosjen e tij të shkrueshme, ose zgjidhni një vend tjetër me --data.</translation>
        </message>
        <message>
            <source>%1 is damaged or not an Ostrelo database (%2). Ostrelo did not change it. Restore a copy of it, or move it away to start with a new file.</source>
            <translation>%1 është i dëmtuar ose nuk është bazë të dhënash e Ostrelo (%2). Ostrelo nuk e ndryshoi. Riktheni një kopje të tij, ose zhvendoseni për të filluar me një skedar të ri.</translation>
        </message>
        <message>
            <source>%1 is in use by another program (%2). Close it and start Ostrelo again.</source>
            <translation>%1 përdoret nga një program tjetër (%2). Mbylleni atë dhe nisni Ostrelo përsëri.</translation>
        </message>
        <message>
            <source>Ostrelo could not use %1: %2</source>
            <translation>Ostrelo nuk mundi të përdorë %1: %2</translation>
        </message>
        <message>
            <source>Ostrelo cannot create the folder %1 for its data. Choose another place with --data.</source>
            <translation>Ostrelo nuk mund të krijojë dosjen %1 për të dhënat e tij. Zgjidhni një vend tjetër me --data.</translation>
        </message>
        <message>
            <source>%1 is a folder. Name a file with --data.</source>
            <translation>%1 është dosje. Jepni një skedar me --data.</translation>
        </message>
        <message>
            <source>Ostrelo cannot write in the folder %1. Make it writable, or choose another place with --data.</source>
            <translation>Ostrelo nuk mund të shkruajë në dosjen %1. Bëjeni të shkrueshme, ose zgjidhni një vend tjetër me --data.</translation>
        </message>
        <message>
            <source>%1 is already open in another Ostrelo (process %2). Close that one first, or choose another file with --data.</source>
            <translation>%1 është tashmë i hapur në një Ostrelo tjetër (procesi %2). Mbylleni atë së pari, ose zgjidhni një skedar tjetër me --data.</translation>
        </message>
        <message>
            <source>Ostrelo cannot read %1 (%2). Check its permissions.</source>
            <translation>Ostrelo nuk mund të lexojë %1 (%2). Kontrolloni të drejtat e qasjes.</translation>
        </message>
        <message>
            <source>the file is read-only</source>
            <translation>skedari është vetëm për lexim</translation>
        </message>
        <message>
            <source>%1 is damaged or not an Ostrelo database (it does not start like one). Ostrelo did not change it. Restore a copy of it, or move it away to start with a new file.</source>
            <translation>%1 është i dëmtuar ose nuk është bazë të dhënash e Ostrelo (nuk fillon si e tillë). Ostrelo nuk e ndryshoi. Riktheni një kopje të tij, ose zhvendoseni për të filluar me një skedar të ri.</translation>
        </message>
        <message>
            <source>%1 is a database of another application. Ostrelo did not change it; choose another file with --data.</source>
            <translation>%1 është bazë të dhënash e një programi tjetër. Ostrelo nuk e ndryshoi; zgjidhni një skedar tjetër me --data.</translation>
        </message>
        <message>
            <source>%1 was written by a newer Ostrelo (data version %2; this one reads up to %3). Update Ostrelo to open it. The file was not changed.</source>
            <translation>%1 është shkruar nga një Ostrelo më i ri (versioni i të dhënave %2; ky lexon deri në %3). Përditësoni Ostrelo për ta hapur. Skedari nuk u ndryshua.</translation>
        </message>
        <message>
            <source>%1 is damaged (%2). Ostrelo did not change it. Restore a copy of it, or move it away to start with a new file.</source>
            <translation>%1 është i dëmtuar (%2). Ostrelo nuk e ndryshoi. Riktheni një kopje të tij, ose zhvendoseni për të filluar me një skedar të ri.</translation>
        </message>
        <message>
            <source>Ostrelo cannot keep a journal beside %1. Make its folder writable, or choose another place with --data.</source>
            <translation>Ostrelo nuk mund të mbajë ditar pranë %1. Bëjeni dosjen e tij të shkrueshme, ose zgjidhni një vend tjetër me --data.</translation>
        </message>
        <message>
            <source>Ostrelo could not update %1 from data version %2 to %3 (%4). The file was not changed.</source>
            <translation>Ostrelo nuk mundi të përditësojë %1 nga versioni i të dhënave %2 në %3 (%4). Skedari nuk u ndryshua.</translation>
        </message>
        <message>
            <source>A copy of it is at %1.</source>
            <translation>Një kopje e tij ndodhet në %1.</translation>
        </message>
        <message>
            <source>The stored %1 '%2' in %3 cannot be read (%4). Ostrelo did not change the file. Restore a copy of it.</source>
            <translation>Regjistri i ruajtur %1 '%2' në %3 nuk mund të lexohet (%4). Ostrelo nuk e ndryshoi skedarin. Riktheni një kopje të tij.</translation>
        </message>
    </context>
    <context>
        <name>MeasureEditorScreen</name>
        <message>
            <source>New calculation</source>
            <translation>Llogaritje e re</translation>
        </message>
        <message>
            <source>Edit calculation</source>
            <translation>Ndrysho llogaritjen</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Prapa</translation>
        </message>
        <message>
            <source>Show as cards</source>
            <translation>Shfaq si karta</translation>
        </message>
        <message>
            <source>Show as table</source>
            <translation>Shfaq si tabelë</translation>
        </message>
        <message>
            <source>Create quote</source>
            <translation>Krijo ofertë</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Ruaj</translation>
        </message>
        <message>
            <source>Name of the calculation</source>
            <translation>Emri i llogaritjes</translation>
        </message>
        <message>
            <source>Surfaces</source>
            <translation>Sipërfaqet</translation>
        </message>
        <message>
            <source>Add surface</source>
            <translation>Shto sipërfaqe</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Totali</translation>
        </message>
        <message>
            <source>Description of the work</source>
            <translation>Përshkrimi i punës</translation>
        </message>
        <message>
            <source>Measuring lines</source>
            <translation>Vijat e matjes</translation>
        </message>
        <message>
            <source>Tap two points on the photo, then write the measurement.</source>
            <translation>Prek dy pika në foto, pastaj shkruaj matjen.</translation>
        </message>
        <message>
            <source>Remove photo</source>
            <translation>Hiq foton</translation>
        </message>
        <message>
            <source>Add photos</source>
            <translation>Shto foto</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Galeria</translation>
        </message>
    </context>
    <context>
        <name>MeasureItemEditor</name>
        <message>
            <source>Area</source>
            <translation>Sipërfaqe</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Fshi</translation>
        </message>
    </context>
    <context>
        <name>MeasureItemsTable</name>
        <message>
            <source>Area</source>
            <translation>Sipërfaqe</translation>
        </message>
        <message>
            <source>Measurement</source>
            <translation>Matja</translation>
        </message>
    </context>
    <context>
        <name>MeasureSheetCard</name>
        <message>
            <source>More</source>
            <translation>Më shumë</translation>
        </message>
        <message>
            <source>Edit calculation</source>
            <translation>Ndrysho llogaritjen</translation>
        </message>
        <message>
            <source>Delete calculation</source>
            <translation>Fshi llogaritjen</translation>
        </message>
    </context>
    <context>
        <name>MeasureSheetsScreen</name>
        <message>
            <source>m² calculator</source>
            <translation>Llogaritësi m²</translation>
        </message>
        <message>
            <source>Area calculator</source>
            <translation>Llogaritës sipërfaqesh</translation>
        </message>
        <message>
            <source>New calculation</source>
            <translation>Llogaritje e re</translation>
        </message>
        <message>
            <source>No calculation for this month yet.</source>
            <translation>Ende asnjë llogaritje këtë muaj.</translation>
        </message>
    </context>
    <context>
        <name>MeasurementPrompt</name>
        <message>
            <source>Measurement</source>
            <translation>Matja</translation>
        </message>
        <message>
            <source>e.g. 3.5 m</source>
            <translation>p.sh. 3,5 m</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Ruaj</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anulo</translation>
        </message>
    </context>
    <context>
        <name>MemberRow</name>
        <message>
            <source>Access blocked</source>
            <translation>Qasja e bllokuar</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>Në pritje</translation>
        </message>
        <message>
            <source>Approve</source>
            <translation>Mirato</translation>
        </message>
        <message>
            <source>Unblock</source>
            <translation>Zhbllokoje</translation>
        </message>
        <message>
            <source>Block</source>
            <translation>Blloko</translation>
        </message>
    </context>
    <context>
        <name>MonthCalendar</name>
        <message>
            <source>Previous month</source>
            <translation>Muaji i kaluar</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Muaji tjetër</translation>
        </message>
    </context>
    <context>
        <name>MonthCalendarSheet</name>
        <message>
            <source>Previous month</source>
            <translation>Muaji i kaluar</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Muaji tjetër</translation>
        </message>
    </context>
    <context>
        <name>MonthScreen</name>
        <message>
            <source>New site</source>
            <translation>Kantier i ri</translation>
        </message>
        <message>
            <source>Work log</source>
            <translation>Plani i punës</translation>
        </message>
        <message>
            <source>Search a site or a person …</source>
            <translation>Kërkoni një kantier ose një person …</translation>
        </message>
    </context>
    <context>
        <name>MonthStepper</name>
        <message>
            <source>Previous month</source>
            <translation>Muaji i kaluar</translation>
        </message>
        <message>
            <source>All months</source>
            <translation>Të gjithë muajt</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Muaji tjetër</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Të gjitha</translation>
        </message>
    </context>
    <context>
        <name>NotFoundScreen</name>
        <message>
            <source>This page does not exist.</source>
            <translation>Kjo faqe nuk ekziston.</translation>
        </message>
        <message>
            <source>Go home</source>
            <translation>Shko në fillim</translation>
        </message>
    </context>
    <context>
        <name>NotificationSettings</name>
        <message>
            <source>Protocol emails</source>
            <translation>Email-et e protokollit</translation>
        </message>
        <message>
            <source>Every new row is summarised to this address. Switch it off to stop the mails.</source>
            <translation>Çdo rresht i ri dërgohet i përmbledhur në këtë adresë. Fikeni për të ndalur email-et.</translation>
        </message>
        <message>
            <source>Recipient</source>
            <translation>Marrësi</translation>
        </message>
        <message>
            <source>No mails are being sent.</source>
            <translation>Nuk po dërgohen email-e.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Ruaj</translation>
        </message>
    </context>
    <context>
        <name>OfferDetailScreen</name>
        <message>
            <source>Quote %1</source>
            <translation>Oferta %1</translation>
        </message>
        <message>
            <source>Quote</source>
            <translation>Oferta</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Kthehu</translation>
        </message>
        <message>
            <source>No quote for this month yet.</source>
            <translation>Ende asnjë ofertë për këtë muaj.</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Ndrysho</translation>
        </message>
        <message>
            <source>Send by email</source>
            <translation>Dërgo me email</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Printo</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Mbyll</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anulo</translation>
        </message>
    </context>
    <context>
        <name>OfferEditorScreen</name>
        <message>
            <source>New quote</source>
            <translation>Ofertë e re</translation>
        </message>
        <message>
            <source>Edit quote</source>
            <translation>Ndrysho ofertën</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Kthehu</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Ruaj</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Client / property</source>
            <translation>Klienti / objekti</translation>
        </message>
        <message>
            <source>Positions</source>
            <translation>Pozicionet</translation>
        </message>
        <message>
            <source>Another position</source>
            <translation>Pozicion tjetër</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Gjithsej</translation>
        </message>
        <message>
            <source>Photos (as many as you like)</source>
            <translation>Fotot (sa të doni)</translation>
        </message>
        <message>
            <source>Add photos</source>
            <translation>Shto foto</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Galeria</translation>
        </message>
    </context>
    <context>
        <name>OffersScreen</name>
        <message>
            <source>Quotes</source>
            <translation>Ofertat</translation>
        </message>
        <message>
            <source>Positions, prices and photos</source>
            <translation>Pozicione, çmime dhe foto</translation>
        </message>
        <message>
            <source>New quote</source>
            <translation>Ofertë e re</translation>
        </message>
        <message>
            <source>Search quote</source>
            <translation>Kërko ofertë</translation>
        </message>
    </context>
    <context>
        <name>OpeningWindow</name>
        <message>
            <source>Checking your data…</source>
            <translation>Po kontrollohen të dhënat tuaja…</translation>
        </message>
        <message>
            <source>Keeping a copy of your data before the update…</source>
            <translation>Po ruhet një kopje e të dhënave tuaja para përditësimit…</translation>
        </message>
        <message>
            <source>Updating your data for this version…</source>
            <translation>Po përditësohen të dhënat tuaja për këtë version…</translation>
        </message>
        <message>
            <source>Loading your data…</source>
            <translation>Po ngarkohen të dhënat tuaja…</translation>
        </message>
    </context>
    <context>
        <name>PendingApprovalScreen</name>
        <message>
            <source>Access blocked</source>
            <translation>Qasja u bllokua</translation>
        </message>
        <message>
            <source>Waiting for approval</source>
            <translation>Në pritje të miratimit</translation>
        </message>
        <message>
            <source>Your access has been blocked. Please talk to your foreman.</source>
            <translation>Qasja juaj është bllokuar. Ju lutemi flisni me përgjegjësin tuaj.</translation>
        </message>
        <message>
            <source>%1 still has to approve your account. You can start as soon as that happens.</source>
            <translation>%1 duhet ende ta miratojë llogarinë tuaj. Mund të filloni sapo të ndodhë kjo.</translation>
        </message>
        <message>
            <source>Your account still has to be approved.</source>
            <translation>Llogaria juaj duhet ende të miratohet.</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Provo përsëri</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Dil</translation>
        </message>
    </context>
    <context>
        <name>PersonCard</name>
        <message>
            <source>Remove person</source>
            <translation>Hiq personin</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Nga</translation>
        </message>
        <message>
            <source>To</source>
            <translation>Deri</translation>
        </message>
        <message>
            <source>Break (min)</source>
            <translation>Pushim (min)</translation>
        </message>
        <message>
            <source>What did this person do?</source>
            <translation>Çfarë bëri ky person?</translation>
        </message>
        <message>
            <source>e.g. filled walls, masked windows …</source>
            <translation>p.sh. stukoi muret, mbuloi dritaret …</translation>
        </message>
    </context>
    <context>
        <name>PhotoAnnotator</name>
        <message>
            <source>Measuring lines</source>
            <translation>Vijat e matjes</translation>
        </message>
        <message>
            <source>Tap the second point</source>
            <translation>Prek pikën e dytë</translation>
        </message>
        <message>
            <source>Tap the first point</source>
            <translation>Prek pikën e parë</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anulo</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Zhbëj</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Ribëj</translation>
        </message>
        <message>
            <source>Save the photo with its lines</source>
            <translation>Ruaj foton me vijat</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>Zvogëlo</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>Zmadho</translation>
        </message>
        <message>
            <source>Caption</source>
            <translation>Përshkrimi i fotos</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Ruaj</translation>
        </message>
    </context>
    <context>
        <name>PhotoGallery</name>
        <message>
            <source>Close</source>
            <translation>Mbyll</translation>
        </message>
        <message>
            <source>Previous photo</source>
            <translation>Fotoja e mëparshme</translation>
        </message>
        <message>
            <source>Next photo</source>
            <translation>Fotoja e radhës</translation>
        </message>
    </context>
    <context>
        <name>PhotoGrid</name>
        <message>
            <source>Remove photo</source>
            <translation>Hiq foton</translation>
        </message>
    </context>
    <context>
        <name>Photos</name>
        <message>
            <source>Choose photos</source>
            <translation>Zgjidh fotot</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Imazhe</translation>
        </message>
        <message>
            <source>All files</source>
            <translation>Të gjithë skedarët</translation>
        </message>
        <message>
            <source>%1 is empty.</source>
            <translation>%1 është bosh.</translation>
        </message>
        <message>
            <source>%1 is not a photo.</source>
            <translation>%1 nuk është foto.</translation>
        </message>
        <message>
            <source>%1 is too large (%2 × %3 pixels).</source>
            <translation>%1 është shumë i madh (%2 × %3 piksel).</translation>
        </message>
        <message>
            <source>%1 is larger than %2 MB.</source>
            <translation>%1 është më i madh se %2 MB.</translation>
        </message>
        <message>
            <source>%1 could not be read.</source>
            <translation>%1 nuk mund të lexohej.</translation>
        </message>
    </context>
    <context>
        <name>PickerDialog</name>
        <message>
            <source>Cancel</source>
            <translation>Anulo</translation>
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
            <translation>Pozicionet</translation>
        </message>
        <message>
            <source>New words are remembered automatically.</source>
            <translation>Fjalët e reja mbahen mend automatikisht.</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Përshkrimi</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Fshi</translation>
        </message>
        <message>
            <source>Quantity</source>
            <translation>Sasia</translation>
        </message>
        <message>
            <source>Unit</source>
            <translation>Njësia</translation>
        </message>
        <message>
            <source>Unit price</source>
            <translation>Çmimi për njësi</translation>
        </message>
        <message>
            <source>Discount %</source>
            <translation>Zbritje %</translation>
        </message>
        <message>
            <source>VAT</source>
            <translation>TVSH</translation>
        </message>
        <message>
            <source>%1 %</source>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>Add position</source>
            <translation>Shto pozicion</translation>
        </message>
    </context>
    <context>
        <name>PreferencesCard</name>
        <message>
            <source>Language</source>
            <translation>Gjuha</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Pamja</translation>
        </message>
        <message>
            <source>Light is the default. Dark only if you want it.</source>
            <translation>E çelët është parazgjedhja. E errët vetëm nëse e dëshironi.</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistemi</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>E çelët</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>E errët</translation>
        </message>
    </context>
    <context>
        <name>QuoteCard</name>
        <message>
            <source>More</source>
            <translation>Më shumë</translation>
        </message>
        <message>
            <source>Edit quote</source>
            <translation>Ndrysho ofertën</translation>
        </message>
        <message>
            <source>Delete quote</source>
            <translation>Fshi ofertën</translation>
        </message>
    </context>
    <context>
        <name>QuotePositionEditor</name>
        <message>
            <source>e.g. paint facade, two coats …</source>
            <translation>p.sh. lyerja e fasadës, dy shtresa …</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titulli</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Fshi</translation>
        </message>
        <message>
            <source>Description of the work</source>
            <translation>Përshkrimi i punës</translation>
        </message>
        <message>
            <source>Details for this position …</source>
            <translation>Detaje për këtë pozicion …</translation>
        </message>
        <message>
            <source>Quantity</source>
            <translation>Sasia</translation>
        </message>
        <message>
            <source>Unit</source>
            <translation>Njësia</translation>
        </message>
        <message>
            <source>Unit price</source>
            <translation>Çmimi për njësi</translation>
        </message>
    </context>
    <context>
        <name>QuoteToInvoiceButton</name>
        <message>
            <source>Create invoice</source>
            <translation>Krijo faturë</translation>
        </message>
    </context>
    <context>
        <name>ReceiptEditorScreen</name>
        <message>
            <source>New receipt</source>
            <translation>Dëftesë e re</translation>
        </message>
        <message>
            <source>Edit receipt</source>
            <translation>Ndrysho dëftesën</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Kthehu</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Ruaj</translation>
        </message>
        <message>
            <source>Expense</source>
            <translation>Shpenzim</translation>
        </message>
        <message>
            <source>Income</source>
            <translation>Të ardhura</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Përshkrimi</translation>
        </message>
        <message>
            <source>Supplier</source>
            <translation>Furnitori</translation>
        </message>
        <message>
            <source>Gross amount</source>
            <translation>Shuma bruto</translation>
        </message>
        <message>
            <source>VAT</source>
            <translation>TVSH</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Shënim</translation>
        </message>
        <message>
            <source>Photos (as many as you like)</source>
            <translation>Fotot (sa të doni)</translation>
        </message>
        <message>
            <source>Processing photos …</source>
            <translation>Fotot po përpunohen …</translation>
        </message>
        <message>
            <source>Add photos</source>
            <translation>Shto foto</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Galeria</translation>
        </message>
    </context>
    <context>
        <name>ReceiptRowCard</name>
        <message>
            <source>More</source>
            <translation>Më shumë</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Ndrysho</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Fshi</translation>
        </message>
    </context>
    <context>
        <name>ReceiptsScreen</name>
        <message>
            <source>Receipts</source>
            <translation>Dëftesat</translation>
        </message>
        <message>
            <source>Export CSV</source>
            <translation>Eksporto CSV</translation>
        </message>
        <message>
            <source>New receipt</source>
            <translation>Dëftesë e re</translation>
        </message>
        <message>
            <source>Search receipt</source>
            <translation>Kërko dëftesë</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Shpenzimet</translation>
        </message>
        <message>
            <source>Income</source>
            <translation>Të ardhura</translation>
        </message>
        <message>
            <source>Balance</source>
            <translation>Bilanci</translation>
        </message>
        <message>
            <source>Export Excel</source>
            <translation>Eksporto Excel</translation>
        </message>
    </context>
    <context>
        <name>RenderProgress</name>
        <message>
            <source>Cancel</source>
            <translation>Anulo</translation>
        </message>
    </context>
    <context>
        <name>ReportPreviewPage</name>
        <message>
            <source>Preview</source>
            <translation>Pamja paraprake</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Mbyll</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Printo</translation>
        </message>
    </context>
    <context>
        <name>ReportScheduleSection</name>
        <message>
            <source>Monthly employee reports</source>
            <translation>Raportet mujore të punonjësve</translation>
        </message>
        <message>
            <source>One email for the previous month: hours by employee and site, work times, breaks and notes. Includes a summary and CSV attachment.</source>
            <translation>Një email për muajin e kaluar: orët sipas punonjësit dhe kantierit, oraret e punës, pushimet dhe shënimet. Përfshin një përmbledhje dhe një shtojcë CSV.</translation>
        </message>
        <message>
            <source>Retry loading schedule</source>
            <translation>Ngarko sërish planin e dërgimit</translation>
        </message>
        <message>
            <source>Send automatically</source>
            <translation>Dërgo automatikisht</translation>
        </message>
        <message>
            <source>Recipient email</source>
            <translation>Email-i i marrësit</translation>
        </message>
        <message>
            <source>Day of month</source>
            <translation>Dita e muajit</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Ora</translation>
        </message>
        <message>
            <source>Vienna time. Sent on day %1 each month, from %2:00. If the date has passed, the first report is sent on the next hourly run.</source>
            <translation>Ora e Vjenës. Dërgohet në ditën %1 të çdo muaji, nga ora %2:00. Nëse data ka kaluar, raporti i parë dërgohet në ekzekutimin e ardhshëm për çdo orë.</translation>
        </message>
        <message>
            <source>Also send weekly</source>
            <translation>Dërgo edhe çdo javë</translation>
        </message>
        <message>
            <source>The past week, Monday to Sunday.</source>
            <translation>Java e kaluar, nga e hëna te e diela.</translation>
        </message>
        <message>
            <source>Weekday</source>
            <translation>Dita e javës</translation>
        </message>
        <message>
            <source>Also to every foreman</source>
            <translation>Edhe për çdo përgjegjës</translation>
        </message>
        <message>
            <source>Every active foreman of the firm gets a copy.</source>
            <translation>Çdo përgjegjës aktiv i firmës merr një kopje.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Ruaj</translation>
        </message>
    </context>
    <context>
        <name>Routes</name>
        <message>
            <source>Sign in</source>
            <translation>Hyr</translation>
        </message>
        <message>
            <source>Sign up</source>
            <translation>Regjistrohu</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Paneli</translation>
        </message>
        <message>
            <source>Platform</source>
            <translation>Platforma</translation>
        </message>
        <message>
            <source>Work log</source>
            <translation>Plani i punës</translation>
        </message>
        <message>
            <source>New entry</source>
            <translation>Regjistrim i ri</translation>
        </message>
        <message>
            <source>Site log</source>
            <translation>Ditari i kantierit</translation>
        </message>
        <message>
            <source>Edit entry</source>
            <translation>Ndrysho regjistrimin</translation>
        </message>
        <message>
            <source>Quotes</source>
            <translation>Ofertat</translation>
        </message>
        <message>
            <source>New quote</source>
            <translation>Ofertë e re</translation>
        </message>
        <message>
            <source>Edit quote</source>
            <translation>Ndrysho ofertën</translation>
        </message>
        <message>
            <source>Quote</source>
            <translation>Oferta</translation>
        </message>
        <message>
            <source>Invoices</source>
            <translation>Faturat</translation>
        </message>
        <message>
            <source>New invoice</source>
            <translation>Faturë e re</translation>
        </message>
        <message>
            <source>Edit invoice</source>
            <translation>Ndrysho faturën</translation>
        </message>
        <message>
            <source>Invoice</source>
            <translation>Fatura</translation>
        </message>
        <message>
            <source>Receipts</source>
            <translation>Dëftesat</translation>
        </message>
        <message>
            <source>New receipt</source>
            <translation>Dëftesë e re</translation>
        </message>
        <message>
            <source>Receipt</source>
            <translation>Dëftesa</translation>
        </message>
        <message>
            <source>Calendar</source>
            <translation>Kalendari</translation>
        </message>
        <message>
            <source>m² calculator</source>
            <translation>Llogaritësi m²</translation>
        </message>
        <message>
            <source>New measure sheet</source>
            <translation>Fletë e re matjesh</translation>
        </message>
        <message>
            <source>Measure sheet</source>
            <translation>Fleta e matjeve</translation>
        </message>
        <message>
            <source>Customers</source>
            <translation>Klientët</translation>
        </message>
        <message>
            <source>New customer</source>
            <translation>Klient i ri</translation>
        </message>
        <message>
            <source>Edit customer</source>
            <translation>Ndrysho klientin</translation>
        </message>
        <message>
            <source>Customer</source>
            <translation>Klienti</translation>
        </message>
        <message>
            <source>Workers</source>
            <translation>Punëtorët</translation>
        </message>
        <message>
            <source>Hours report</source>
            <translation>Raporti i orëve</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Cilësimet</translation>
        </message>
        <message>
            <source>Company profile</source>
            <translation>Profili i firmës</translation>
        </message>
        <message>
            <source>Administration</source>
            <translation>Administrimi</translation>
        </message>
        <message>
            <source>Company setup</source>
            <translation>Konfigurimi i firmës</translation>
        </message>
        <message>
            <source>Waiting for approval</source>
            <translation>Në pritje të miratimit</translation>
        </message>
    </context>
    <context>
        <name>SettingsScreen</name>
        <message>
            <source>Settings</source>
            <translation>Cilësimet</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Prapa</translation>
        </message>
        <message>
            <source>Set up your company</source>
            <translation>Konfiguroni firmën tuaj</translation>
        </message>
        <message>
            <source>Three short steps — then your name and logo are on every invoice.</source>
            <translation>Tre hapa të shkurtër – pastaj emri dhe logoja juaj janë në çdo faturë.</translation>
        </message>
        <message>
            <source>Company profile</source>
            <translation>Profili i firmës</translation>
        </message>
        <message>
            <source>Name, logo, address, VAT ID and bank details — everything that appears on an invoice.</source>
            <translation>Emri, logoja, adresa, NIPT-i dhe të dhënat bankare – gjithçka që shfaqet në një faturë.</translation>
        </message>
        <message>
            <source>Administration</source>
            <translation>Administrimi</translation>
        </message>
        <message>
            <source>Manage the company, the columns and the accounts.</source>
            <translation>Menaxho firmën, kolonat dhe llogaritë.</translation>
        </message>
        <message>
            <source>Show getting started again</source>
            <translation>Shfaq përsëri hapat e parë</translation>
        </message>
        <message>
            <source>A few minutes and your business is set up.</source>
            <translation>Disa minuta dhe biznesi juaj është gati.</translation>
        </message>
        <message>
            <source>Employees</source>
            <translation>Punonjësit</translation>
        </message>
        <message>
            <source>Names are suggested while filling rows. New names are added automatically.</source>
            <translation>Emrat sugjerohen gjatë plotësimit të rreshtave. Emrat e rinj shtohen automatikisht.</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Dil</translation>
        </message>
        <message>
            <source>Delete my account</source>
            <translation>Fshi llogarinë time</translation>
        </message>
        <message>
            <source>Delete your account for good?</source>
            <translation>Ta fshini llogarinë përgjithmonë?</translation>
        </message>
        <message>
            <source>Your business goes with it: every site, entry, photo, quote, invoice and receipt, and your employees' logins too. This cannot be undone.</source>
            <translation>Biznesi juaj fshihet bashkë me të: çdo kantier, regjistrim, foto, ofertë, faturë dhe dëftesë, si edhe hyrjet e punonjësve tuaj. Kjo nuk mund të zhbëhet.</translation>
        </message>
        <message>
            <source>Your login is deleted and you are signed out. The hours you logged stay with the business — they are part of its site record.</source>
            <translation>Hyrja juaj fshihet dhe ju dilni nga llogaria. Orët që keni regjistruar mbeten te biznesi – ato janë pjesë e regjistrit të kantierit.</translation>
        </message>
        <message>
            <source>Delete for good</source>
            <translation>Fshi përgjithmonë</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anulo</translation>
        </message>
    </context>
    <context>
        <name>Shell</name>
        <message>
            <source>Settings</source>
            <translation>Cilësimet</translation>
        </message>
        <message>
            <source>Platform</source>
            <translation>Platforma</translation>
        </message>
        <message>
            <source>Manage</source>
            <translation>Menaxho</translation>
        </message>
        <message>
            <source>Site</source>
            <translation>Punishtja</translation>
        </message>
        <message>
            <source>Bookkeeping</source>
            <translation>Kontabiliteti</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Më shumë</translation>
        </message>
        <message>
            <source>Foreman</source>
            <translation>Përgjegjës</translation>
        </message>
        <message>
            <source>Worker</source>
            <translation>Punëtor</translation>
        </message>
    </context>
    <context>
        <name>SignInScreen</name>
        <message>
            <source>Enter the code</source>
            <translation>Shkruani kodin</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Mirë se vini përsëri</translation>
        </message>
        <message>
            <source>We sent a 6-digit code to %1.</source>
            <translation>Ju dërguam një kod 6-shifror në %1.</translation>
        </message>
        <message>
            <source>Sign in with your password — or have a code mailed to you.</source>
            <translation>Hyni me fjalëkalimin tuaj — ose merrni një kod me email.</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Fjalëkalimi</translation>
        </message>
        <message>
            <source>We mail you a 6-digit code. No password needed.</source>
            <translation>Ju dërgojmë një kod 6-shifror. Nuk nevojitet fjalëkalim.</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>Hyr</translation>
        </message>
        <message>
            <source>Send code</source>
            <translation>Dërgo kodin</translation>
        </message>
        <message>
            <source>No account yet? Sign up</source>
            <translation>Nuk keni llogari? Regjistrohu</translation>
        </message>
    </context>
    <context>
        <name>SignUpScreen</name>
        <message>
            <source>How do we reach you?</source>
            <translation>Si të kontaktojmë?</translation>
        </message>
        <message>
            <source>What kind of business are you?</source>
            <translation>Çfarë biznesi jeni?</translation>
        </message>
        <message>
            <source>How many of you are there?</source>
            <translation>Sa veta jeni?</translation>
        </message>
        <message>
            <source>What is your business called?</source>
            <translation>Si quhet biznesi juaj?</translation>
        </message>
        <message>
            <source>Finally, a password</source>
            <translation>Në fund, një fjalëkalim</translation>
        </message>
        <message>
            <source>You will sign in with this address.</source>
            <translation>Me këtë adresë do të hysh.</translation>
        </message>
        <message>
            <source>So the examples and templates match your work.</source>
            <translation>Që shembujt dhe shabllonet t'i përshtaten punës suaj.</translation>
        </message>
        <message>
            <source>Just for orientation — you can approve more at any time.</source>
            <translation>Vetëm për orientim – mund të miratoni të tjerë në çdo kohë.</translation>
        </message>
        <message>
            <source>The name goes on quotes and invoices.</source>
            <translation>Emri shkon në oferta dhe fatura.</translation>
        </message>
        <message>
            <source>At least 6 characters. Then you are in.</source>
            <translation>Të paktën 6 shenja. Pastaj je brenda.</translation>
        </message>
        <message>
            <source>Ready in two minutes</source>
            <translation>Gati për dy minuta</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Hapi %1 nga %2</translation>
        </message>
        <message>
            <source>Create account</source>
            <translation>Krijo llogarinë</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Vazhdo</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Company name</source>
            <translation>Emri i firmës</translation>
        </message>
        <message>
            <source>Full name</source>
            <translation>Emri i plotë</translation>
        </message>
        <message>
            <source>This is how your team sees you.</source>
            <translation>Kështu të sheh ekipi yt.</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Fjalëkalimi</translation>
        </message>
        <message>
            <source>You are a worker? Your boss adds you — then sign in here with your email.</source>
            <translation>Je punëtor? Shefi yt të shton – pastaj hyr këtu me email-in tënd.</translation>
        </message>
        <message>
            <source>Already have an account? Sign in</source>
            <translation>Ke tashmë llogari? Hyr</translation>
        </message>
        <message>
            <source>Enter the code</source>
            <translation>Fut kodin</translation>
        </message>
        <message>
            <source>We sent a 6-digit code to %1.</source>
            <translation>Dërguam një kod 6-shifror te %1.</translation>
        </message>
    </context>
    <context>
        <name>SiteLogCard</name>
        <message>
            <source>More</source>
            <translation>Më shumë</translation>
        </message>
        <message>
            <source>Edit row</source>
            <translation>Ndrysho rreshtin</translation>
        </message>
        <message>
            <source>Duplicate row</source>
            <translation>Dyfisho rreshtin</translation>
        </message>
        <message>
            <source>Delete row</source>
            <translation>Fshi rreshtin</translation>
        </message>
    </context>
    <context>
        <name>SiteLogConfirmDialog</name>
        <message>
            <source>Cancel</source>
            <translation>Anulo</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Fshi</translation>
        </message>
    </context>
    <context>
        <name>SiteLogEntryDetails</name>
        <message>
            <source>Close</source>
            <translation>Mbyll</translation>
        </message>
        <message>
            <source>Edit row</source>
            <translation>Ndrysho rreshtin</translation>
        </message>
        <message>
            <source>People &amp; working hours</source>
            <translation>Personat &amp; orët e punës</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Gjithsej</translation>
        </message>
        <message>
            <source>Description of the work</source>
            <translation>Përshkrimi i punës</translation>
        </message>
        <message>
            <source>Photos (as many as you like)</source>
            <translation>Fotot (sa të doni)</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Pamja paraprake</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Printo</translation>
        </message>
    </context>
    <context>
        <name>SiteLogRenameDialog</name>
        <message>
            <source>Rename site</source>
            <translation>Riemërto punishten</translation>
        </message>
        <message>
            <source>Site</source>
            <translation>Punishtja</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anulo</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Ruaj</translation>
        </message>
    </context>
    <context>
        <name>SiteLogScreen</name>
        <message>
            <source>Duplicate row</source>
            <translation>Dyfisho rreshtin</translation>
        </message>
        <message>
            <source>Delete row</source>
            <translation>Fshi rreshtin</translation>
        </message>
        <message>
            <source>Delete this row? This cannot be undone.</source>
            <translation>Ta fshini këtë rresht? Kjo nuk mund të zhbëhet.</translation>
        </message>
        <message>
            <source>Delete site</source>
            <translation>Fshi punishten</translation>
        </message>
        <message>
            <source>Delete this site and all of its rows?</source>
            <translation>Ta fshini këtë punishte dhe të gjitha rreshtat e saj?</translation>
        </message>
    </context>
    <context>
        <name>SiteLogSiteMenu</name>
        <message>
            <source>Show as cards</source>
            <translation>Shfaq si karta</translation>
        </message>
        <message>
            <source>Show as table</source>
            <translation>Shfaq si tabelë</translation>
        </message>
        <message>
            <source>Rename site</source>
            <translation>Riemërto punishten</translation>
        </message>
        <message>
            <source>New column</source>
            <translation>Kolonë e re</translation>
        </message>
        <message>
            <source>Delete site</source>
            <translation>Fshi punishten</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Pamja paraprake</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Printo</translation>
        </message>
        <message>
            <source>Export hours (CSV)</source>
            <translation>Eksporto orët (CSV)</translation>
        </message>
        <message>
            <source>Export hours (Excel)</source>
            <translation>Eksporto orët (Excel)</translation>
        </message>
    </context>
    <context>
        <name>SiteLogState</name>
        <message>
            <source>Nothing found. Adjust the filters.</source>
            <translation>Nuk u gjet asgjë. Përshtatni filtrat.</translation>
        </message>
        <message>
            <source>Clear filters</source>
            <translation>Pastro filtrat</translation>
        </message>
        <message>
            <source>New row</source>
            <translation>Rresht i ri</translation>
        </message>
        <message>
            <source>No rows yet. Tap “New row”.</source>
            <translation>Ende asnjë rresht. Prekni “Rresht i ri”.</translation>
        </message>
    </context>
    <context>
        <name>SiteLogTableHead</name>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>People &amp; working hours</source>
            <translation>Personat &amp; orët e punës</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Gjithsej</translation>
        </message>
        <message>
            <source>Description of the work</source>
            <translation>Përshkrimi i punës</translation>
        </message>
        <message>
            <source>Photos (as many as you like)</source>
            <translation>Fotot (sa të doni)</translation>
        </message>
        <message>
            <source>Column</source>
            <translation>Kolonë</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Ndrysho</translation>
        </message>
        <message>
            <source>Delete column</source>
            <translation>Fshi kolonën</translation>
        </message>
    </context>
    <context>
        <name>SiteLogTableRow</name>
        <message>
            <source>Edit row</source>
            <translation>Ndrysho rreshtin</translation>
        </message>
        <message>
            <source>Duplicate row</source>
            <translation>Dyfisho rreshtin</translation>
        </message>
        <message>
            <source>Delete row</source>
            <translation>Fshi rreshtin</translation>
        </message>
    </context>
    <context>
        <name>SiteLogTop</name>
        <message>
            <source>Back</source>
            <translation>Kthehu</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Mbyll</translation>
        </message>
        <message>
            <source>Site menu</source>
            <translation>Menyja e punishtes</translation>
        </message>
        <message>
            <source>New row</source>
            <translation>Rresht i ri</translation>
        </message>
        <message>
            <source>Filters</source>
            <translation>Filtrat</translation>
        </message>
        <message>
            <source>Show as cards</source>
            <translation>Shfaq si karta</translation>
        </message>
        <message>
            <source>Show as table</source>
            <translation>Shfaq si tabelë</translation>
        </message>
        <message>
            <source>Search …</source>
            <translation>Kërko …</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Pamja paraprake</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Printo</translation>
        </message>
    </context>
    <context>
        <name>TeamPanel</name>
        <message>
            <source>My team</source>
            <translation>Ekipi im</translation>
        </message>
        <message>
            <source>Approve and manage your workers.</source>
            <translation>Miratoni dhe menaxhoni punëtorët tuaj.</translation>
        </message>
        <message>
            <source>No workers assigned yet.</source>
            <translation>Ende asnjë punëtor i caktuar.</translation>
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
        <message>
            <source>Quarter</source>
            <translation>Tremujori</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Të gjitha</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>Diçka shkoi keq</translation>
        </message>
        <message>
            <source>Wrong email or password</source>
            <translation>Email ose fjalëkalim i gabuar</translation>
        </message>
        <message>
            <source>This email is already registered</source>
            <translation>Ky email është regjistruar tashmë</translation>
        </message>
        <message>
            <source>This email is not registered</source>
            <translation>Ky email nuk është i regjistruar</translation>
        </message>
        <message>
            <source>That code is wrong</source>
            <translation>Kodi është i gabuar</translation>
        </message>
        <message>
            <source>That code has expired</source>
            <translation>Kodi ka skaduar</translation>
        </message>
        <message>
            <source>The code cannot reach this address yet: the sending domain is not verified at Resend. Please sign in with your password.</source>
            <translation>Kodi nuk mund ta arrijë ende këtë adresë: domeni dërgues nuk është verifikuar te Resend. Ju lutemi hyni me fjalëkalimin tuaj.</translation>
        </message>
        <message>
            <source>The code could not be sent. Please try again later.</source>
            <translation>Kodi nuk mund të dërgohej. Ju lutemi provoni përsëri më vonë.</translation>
        </message>
        <message>
            <source>You cannot change your own account</source>
            <translation>Nuk mund ta ndryshoni llogarinë tuaj</translation>
        </message>
        <message>
            <source>No connection to the server. Check your internet and try again.</source>
            <translation>Nuk ka lidhje me serverin. Kontrolloni internetin dhe provoni përsëri.</translation>
        </message>
        <message>
            <source>This person has no email address yet.</source>
            <translation>Ky person nuk ka ende adresë emaili.</translation>
        </message>
        <message>
            <source>Invitation sent</source>
            <translation>Ftesa u dërgua</translation>
        </message>
        <message>
            <source>Make foreman</source>
            <translation>Bëje përgjegjës</translation>
        </message>
        <message>
            <source>Make worker</source>
            <translation>Bëje punëtor</translation>
        </message>
        <message>
            <source>Add at least one person</source>
            <translation>Shtoni të paktën një person</translation>
        </message>
        <message>
            <source>Break %1min</source>
            <translation>Pushimi %1 min</translation>
        </message>
        <message>
            <source>Site</source>
            <translation>Punishtja</translation>
        </message>
        <message numerus="yes">
            <source>%n entries</source>
            <translation>
                <numerusform>%n hyrje</numerusform>
                <numerusform>%n hyrje</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 nga %2</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>U ruajt</translation>
        </message>
        <message>
            <source>Last worked %1</source>
            <translation>Punuar së fundi %1</translation>
        </message>
        <message numerus="yes">
            <source>%n sites</source>
            <translation>
                <numerusform>%n kantier</numerusform>
                <numerusform>%n kantiere</numerusform>
            </translation>
        </message>
        <message>
            <source>No site for this month yet. Tap “New site” to begin.</source>
            <translation>Ende asnjë kantier për këtë muaj. Prekni “Kantier i ri” për të filluar.</translation>
        </message>
        <message>
            <source>The admin has not opened a site for this month yet.</source>
            <translation>Administratori nuk ka hapur ende asnjë kantier për këtë muaj.</translation>
        </message>
        <message>
            <source>Person</source>
            <translation>Person</translation>
        </message>
        <message>
            <source>Organisation</source>
            <translation>Organizatë</translation>
        </message>
        <message>
            <source>Create “%1” as a new customer</source>
            <translation>Krijo „%1“ si klient të ri</translation>
        </message>
        <message>
            <source>Contact person</source>
            <translation>Personi i kontaktit</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Telefoni</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Adresa</translation>
        </message>
        <message>
            <source>VAT ID</source>
            <translation>Numri i TVSH-së</translation>
        </message>
        <message>
            <source>Customer number</source>
            <translation>Numri i klientit</translation>
        </message>
        <message>
            <source>Nothing found. Adjust the filters.</source>
            <translation>Nuk u gjet asgjë. Përshtatni filtrat.</translation>
        </message>
        <message>
            <source>No customers yet.</source>
            <translation>Ende asnjë klient.</translation>
        </message>
        <message>
            <source>No invoice this month yet.</source>
            <translation>Ende asnjë faturë këtë muaj.</translation>
        </message>
        <message>
            <source>This customer has no email address.</source>
            <translation>Ky klient nuk ka adresë email-i.</translation>
        </message>
        <message>
            <source>Invoice %1</source>
            <translation>Fatura %1</translation>
        </message>
        <message>
            <source>Hello,

please find invoice %1 attached. Thank you for your business.</source>
            <translation>Përshëndetje,

bashkëngjitur gjeni faturën %1. Faleminderit për bashkëpunimin.</translation>
        </message>
        <message>
            <source>Invoice sent</source>
            <translation>Fatura u dërgua</translation>
        </message>
        <message>
            <source> · Copy to %1</source>
            <translation> · Kopje te %1</translation>
        </message>
        <message>
            <source>Saved as %1</source>
            <translation>U ruajt si %1</translation>
        </message>
        <message>
            <source>Quote %1</source>
            <translation>Oferta %1</translation>
        </message>
        <message>
            <source>Hello,

please find our quote %1 attached. We are happy to answer any questions.</source>
            <translation>Përshëndetje,

bashkëngjitur gjeni ofertën tonë %1. Jemi të gatshëm t’u përgjigjemi pyetjeve tuaja.</translation>
        </message>
        <message>
            <source>Quote sent</source>
            <translation>Oferta u dërgua</translation>
        </message>
        <message>
            <source>Give at least one position a title.</source>
            <translation>Vendosni një titull të paktën për një pozicion.</translation>
        </message>
        <message numerus="yes">
            <source>%n quotes</source>
            <translation>
                <numerusform>%n ofertë</numerusform>
                <numerusform>%n oferta</numerusform>
            </translation>
        </message>
        <message>
            <source>No quote for this month yet.</source>
            <translation>Ende asnjë ofertë për këtë muaj.</translation>
        </message>
        <message>
            <source>Hours report</source>
            <translation>Raporti i orëve</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Dita</translation>
        </message>
        <message>
            <source>Hours</source>
            <translation>Orët</translation>
        </message>
        <message>
            <source>Description of the work</source>
            <translation>Përshkrimi i punës</translation>
        </message>
        <message>
            <source>Total: %1   ·   %2 Days</source>
            <translation>Totali: %1   ·   %2 Ditë</translation>
        </message>
        <message>
            <source>Printed on </source>
            <translation>Printuar më </translation>
        </message>
        <message>
            <source>Work log</source>
            <translation>Ditar pune</translation>
        </message>
        <message>
            <source>People &amp; working hours</source>
            <translation>Personat &amp; oraret</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Totali</translation>
        </message>
        <message>
            <source>Total: %1</source>
            <translation>Totali: %1</translation>
        </message>
        <message>
            <source>Choose dates</source>
            <translation>Zgjidh datat</translation>
        </message>
        <message numerus="yes">
            <source>%n Days</source>
            <translation>
                <numerusform>%n ditë</numerusform>
                <numerusform>%n ditë</numerusform>
            </translation>
        </message>
        <message>
            <source>Average per day: %1</source>
            <translation>Mesatarja në ditë: %1</translation>
        </message>
        <message>
            <source>Break: %1</source>
            <translation>Pushimi: %1</translation>
        </message>
        <message>
            <source>Admin</source>
            <translation>Administrator</translation>
        </message>
        <message>
            <source>Foreman</source>
            <translation>Përgjegjës</translation>
        </message>
        <message>
            <source>Worker</source>
            <translation>Punëtor</translation>
        </message>
        <message>
            <source>With </source>
            <translation>Me </translation>
        </message>
        <message>
            <source>Code for %1: %2</source>
            <translation>Kodi për %1: %2</translation>
        </message>
        <message>
            <source>Painting</source>
            <translation>Lyerje</translation>
        </message>
        <message>
            <source>Construction</source>
            <translation>Ndërtim</translation>
        </message>
        <message>
            <source>Electrical</source>
            <translation>Elektrike</translation>
        </message>
        <message>
            <source>Plumbing</source>
            <translation>Hidraulikë</translation>
        </message>
        <message>
            <source>Carpentry</source>
            <translation>Zdrukthëtari</translation>
        </message>
        <message>
            <source>Another trade</source>
            <translation>Zanat tjetër</translation>
        </message>
        <message>
            <source>Just me</source>
            <translation>Vetëm unë</translation>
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
            <translation>Më shumë se 15</translation>
        </message>
        <message>
            <source>This is not an IBAN</source>
            <translation>Ky nuk është IBAN</translation>
        </message>
        <message>
            <source>The IBAN's check digits do not match — is there a typo?</source>
            <translation>Shifrat e kontrollit të IBAN-it nuk përputhen – mos ka gabim shtypi?</translation>
        </message>
        <message>
            <source>A BIC has 8 or 11 characters</source>
            <translation>Një BIC ka 8 ose 11 shenja</translation>
        </message>
        <message>
            <source>Country letters and number, for example DE123456789</source>
            <translation>Shkronjat e shtetit dhe numri, për shembull DE123456789</translation>
        </message>
        <message>
            <source>Check the marked fields</source>
            <translation>Kontrollo fushat e shënuara</translation>
        </message>
        <message>
            <source>No site</source>
            <translation>Pa punishte</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Lloji</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Përshkrimi</translation>
        </message>
        <message>
            <source>Supplier</source>
            <translation>Furnitori</translation>
        </message>
        <message>
            <source>Gross amount</source>
            <translation>Shuma bruto</translation>
        </message>
        <message>
            <source>VAT rate %</source>
            <translation>Norma e TVSH-së %</translation>
        </message>
        <message>
            <source>VAT</source>
            <translation>TVSH</translation>
        </message>
        <message>
            <source>Net amount</source>
            <translation>Shuma neto</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Shënim</translation>
        </message>
        <message>
            <source>Expense</source>
            <translation>Shpenzim</translation>
        </message>
        <message>
            <source>Income</source>
            <translation>Të ardhura</translation>
        </message>
        <message>
            <source>VAT %1 · net %2</source>
            <translation>TVSH %1 · neto %2</translation>
        </message>
        <message>
            <source>Receipts</source>
            <translation>Dëftesat</translation>
        </message>
        <message>
            <source>No receipt</source>
            <translation>Asnjë dëftesë</translation>
        </message>
        <message numerus="yes">
            <source>%n receipts</source>
            <translation>
                <numerusform>%n dëftesë</numerusform>
                <numerusform>%n dëftesa</numerusform>
            </translation>
        </message>
        <message>
            <source>VAT in expenses %1 · in income %2</source>
            <translation>TVSH në shpenzime %1 · në të ardhura %2</translation>
        </message>
        <message>
            <source>No receipt this month yet.</source>
            <translation>Ende asnjë dëftesë këtë muaj.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Fillimi</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Mbarimi</translation>
        </message>
        <message>
            <source>Break (min)</source>
            <translation>Pushimi (min)</translation>
        </message>
        <message>
            <source>Worked hours</source>
            <translation>Orë pune</translation>
        </message>
        <message>
            <source>Not a number, e.g. 3.5 or 3,5</source>
            <translation>Nuk është numër, p.sh. 3.5 ose 3,5</translation>
        </message>
        <message>
            <source>A side cannot be negative</source>
            <translation>Një brinjë nuk mund të jetë negative</translation>
        </message>
        <message>
            <source>At most 10000 m</source>
            <translation>Më së shumti 10000 m</translation>
        </message>
        <message>
            <source>Total: %1 m²</source>
            <translation>Gjithsej: %1 m²</translation>
        </message>
        <message>
            <source>Length (m)</source>
            <translation>Gjatësia (m)</translation>
        </message>
        <message>
            <source>Width (m)</source>
            <translation>Gjerësia (m)</translation>
        </message>
        <message>
            <source>Height (m)</source>
            <translation>Lartësia (m)</translation>
        </message>
        <message numerus="yes">
            <source>%n calculations</source>
            <translation>
                <numerusform>%n llogaritje</numerusform>
                <numerusform>%n llogaritje</numerusform>
            </translation>
        </message>
        <message>
            <source>New calculation</source>
            <translation>Llogaritje e re</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Sipërfaqe</translation>
        </message>
        <message numerus="yes">
            <source>%n approvals pending</source>
            <translation>
                <numerusform>%n miratim në pritje</numerusform>
                <numerusform>%n miratime në pritje</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n open requests</source>
            <translation>
                <numerusform>%n kërkesë e hapur</numerusform>
                <numerusform>%n kërkesa të hapura</numerusform>
            </translation>
        </message>
        <message>
            <source>Entries</source>
            <translation>Regjistrime</translation>
        </message>
        <message>
            <source>Sites</source>
            <translation>Kantiere</translation>
        </message>
        <message>
            <source>My team</source>
            <translation>Ekipi im</translation>
        </message>
        <message>
            <source>Request access</source>
            <translation>Kërkesa për qasje</translation>
        </message>
        <message>
            <source>Company profile and logo</source>
            <translation>Profili i firmës dhe logoja</translation>
        </message>
        <message>
            <source>Address, VAT ID and logo appear on every invoice.</source>
            <translation>Adresa, NIPT-i dhe logoja shfaqen në çdo faturë.</translation>
        </message>
        <message>
            <source>Approve workers</source>
            <translation>Mirato punëtorët</translation>
        </message>
        <message>
            <source>You add your people — they never sign up themselves.</source>
            <translation>Ju i shtoni njerëzit tuaj — ata nuk regjistrohen kurrë vetë.</translation>
        </message>
        <message>
            <source>Open a site</source>
            <translation>Hap një kantier</translation>
        </message>
        <message>
            <source>Every site collects hours, photos and areas.</source>
            <translation>Çdo kantier mbledh orë, foto dhe sipërfaqe.</translation>
        </message>
        <message>
            <source>Record hours</source>
            <translation>Regjistro orët</translation>
        </message>
        <message>
            <source>Who was where today, and for how long?</source>
            <translation>Kush ishte ku sot, dhe për sa kohë?</translation>
        </message>
        <message>
            <source>Add your first customer</source>
            <translation>Shtoni klientin e parë</translation>
        </message>
        <message>
            <source>Customers tie quotes, invoices and sites together.</source>
            <translation>Klientët lidhin ofertat, faturat dhe kantieret.</translation>
        </message>
        <message>
            <source>Write your first invoice</source>
            <translation>Shkruani faturën e parë</translation>
        </message>
        <message>
            <source>Recorded hours turn into a finished invoice.</source>
            <translation>Orët e regjistruara bëhen faturë e gatshme.</translation>
        </message>
        <message>
            <source>Hello, %1</source>
            <translation>Përshëndetje, %1</translation>
        </message>
        <message>
            <source>Quotes</source>
            <translation>Oferta</translation>
        </message>
        <message>
            <source>m² calculator</source>
            <translation>Llogaritësi m²</translation>
        </message>
        <message numerus="yes">
            <source>%n people</source>
            <translation>
                <numerusform>%n person</numerusform>
                <numerusform>%n persona</numerusform>
            </translation>
        </message>
        <message>
            <source>Last %1</source>
            <translation>E fundit %1</translation>
        </message>
        <message>
            <source>Report schedule saved.</source>
            <translation>Plani i dërgimit u ruajt.</translation>
        </message>
        <message>
            <source>The account could not be deleted.</source>
            <translation>Llogaria nuk mund të fshihej.</translation>
        </message>
        <message>
            <source>Only an invoice that has left the company is cancelled, and a cancellation invoice is not cancelled again.</source>
            <translation>Anulohet vetëm një faturë që ka dalë nga kompania, dhe një faturë anulimi nuk anulohet përsëri.</translation>
        </message>
        <message>
            <source>Invoice %1 has left the company and can no longer be changed. Cancel it and write a new one.</source>
            <translation>Fatura %1 ka dalë nga kompania dhe nuk mund të ndryshohet më. Anulojeni dhe shkruani një të re.</translation>
        </message>
        <message>
            <source>Left the company on %1 and is kept as it left: only its status changes. A correction is a cancellation and a new invoice.</source>
            <translation>Doli nga kompania më %1 dhe ruhet ashtu siç doli: ndryshon vetëm statusi i saj. Korrigjimi bëhet me një faturë anulimi dhe një faturë të re.</translation>
        </message>
        <message>
            <source>This company already has its owner. Ask the owner or a foreman to add your account.</source>
            <translation>Kjo firmë e ka tashmë pronarin e saj. Kërkojini pronarit ose një kryepunëtori të shtojë llogarinë tuaj.</translation>
        </message>
        <message>
            <source>An invoice without a number cannot be issued.</source>
            <translation>Një faturë pa numër nuk mund të lëshohet.</translation>
        </message>
        <message>
            <source>Invoice %1 issued</source>
            <translation>Fatura %1 u lëshua</translation>
        </message>
        <message>
            <source>Worked (min)</source>
            <translation>Punuar (min)</translation>
        </message>
    </context>
    <context>
        <name>TimePickerDialog</name>
        <message>
            <source>Time</source>
            <translation>Ora</translation>
        </message>
        <message>
            <source>Enter a time such as 07:30</source>
            <translation>Shkruani një orë si 07:30</translation>
        </message>
        <message>
            <source>Hour</source>
            <translation>Ora</translation>
        </message>
        <message>
            <source>Minute</source>
            <translation>Minuta</translation>
        </message>
    </context>
    <context>
        <name>UnsavedChangesGuard</name>
        <message>
            <source>Discard changes?</source>
            <translation>Të hidhen ndryshimet?</translation>
        </message>
        <message>
            <source>Your changes have not been saved and will be lost.</source>
            <translation>Ndryshimet tuaja nuk janë ruajtur dhe do të humbasin.</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Hidhi</translation>
        </message>
        <message>
            <source>Keep editing</source>
            <translation>Vazhdo redaktimin</translation>
        </message>
    </context>
    <context>
        <name>WizardScaffold</name>
        <message>
            <source>Back</source>
            <translation>Prapa</translation>
        </message>
    </context>
    <context>
        <name>WorkerHub</name>
        <message>
            <source>My month</source>
            <translation>Muaji im</translation>
        </message>
        <message>
            <source>Recently recorded</source>
            <translation>Regjistruar së fundi</translation>
        </message>
        <message>
            <source>Latest quotes</source>
            <translation>Ofertat e fundit</translation>
        </message>
        <message>
            <source>Latest m²</source>
            <translation>m² të fundit</translation>
        </message>
    </context>
    <context>
        <name>WorkerNameField</name>
        <message>
            <source>Person's name</source>
            <translation>Emri i personit</translation>
        </message>
    </context>
</TS>