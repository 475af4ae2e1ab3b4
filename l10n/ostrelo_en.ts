<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>AccountCard</name>
        <message>
            <source>Admin</source>
            <translation>Admin</translation>
        </message>
        <message>
            <source>Foreman</source>
            <translation>Foreman</translation>
        </message>
        <message>
            <source>Worker</source>
            <translation>Worker</translation>
        </message>
        <message>
            <source>You run the company: its accounts, roles and sites.</source>
            <translation>You run the company: its accounts, roles and sites.</translation>
        </message>
        <message>
            <source>You run a crew: open sites, approve workers, see everything your team records.</source>
            <translation>You run a crew: open sites, approve workers, see everything your team records.</translation>
        </message>
        <message>
            <source>You record your own hours on your foreman's sites.</source>
            <translation>You record your own hours on your foreman's sites.</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Company</translation>
        </message>
        <message>
            <source>Your foreman</source>
            <translation>Your foreman</translation>
        </message>
    </context>
    <context>
        <name>AccountDialog</name>
        <message>
            <source>Add account</source>
            <translation>Add account</translation>
        </message>
        <message>
            <source>Full name</source>
            <translation>Full name</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Temporary password</source>
            <translation>Temporary password</translation>
        </message>
        <message>
            <source>Worker</source>
            <translation>Worker</translation>
        </message>
        <message>
            <source>Foreman</source>
            <translation>Foreman</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
    </context>
    <context>
        <name>AccountRow</name>
        <message>
            <source>Your account</source>
            <translation>Your account</translation>
        </message>
        <message>
            <source>Blocked</source>
            <translation>Blocked</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>Waiting</translation>
        </message>
        <message>
            <source>More</source>
            <translation>More</translation>
        </message>
        <message>
            <source>Make worker</source>
            <translation>Make worker</translation>
        </message>
        <message>
            <source>Make foreman</source>
            <translation>Make foreman</translation>
        </message>
        <message>
            <source>Unblock</source>
            <translation>Unblock</translation>
        </message>
        <message>
            <source>Approve</source>
            <translation>Approve</translation>
        </message>
        <message>
            <source>Block</source>
            <translation>Block</translation>
        </message>
        <message>
            <source>Set password</source>
            <translation>Set password</translation>
        </message>
        <message>
            <source>Send sign-in code</source>
            <translation>Send sign-in code</translation>
        </message>
        <message>
            <source>Delete account</source>
            <translation>Delete account</translation>
        </message>
    </context>
    <context>
        <name>AccountsPanel</name>
        <message>
            <source>Accounts</source>
            <translation>Accounts</translation>
        </message>
        <message>
            <source>Who can sign in, and with which role.</source>
            <translation>Who can sign in, and with which role.</translation>
        </message>
        <message>
            <source>Add account</source>
            <translation>Add account</translation>
        </message>
        <message>
            <source>Set password</source>
            <translation>Set password</translation>
        </message>
        <message>
            <source>New password</source>
            <translation>New password</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Delete account</source>
            <translation>Delete account</translation>
        </message>
        <message>
            <source>Revoke access for this account?</source>
            <translation>Revoke access for this account?</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
    </context>
    <context>
        <name>AdminScreen</name>
        <message>
            <source>Administration</source>
            <translation>Administration</translation>
        </message>
        <message>
            <source>Manage the company, the columns and the accounts.</source>
            <translation>Manage the company, the columns and the accounts.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Admins only</source>
            <translation>Admins only</translation>
        </message>
        <message>
            <source>Employees</source>
            <translation>Employees</translation>
        </message>
        <message>
            <source>Names are suggested while filling rows. New names are added automatically.</source>
            <translation>Names are suggested while filling rows. New names are added automatically.</translation>
        </message>
        <message>
            <source>%1 Employees</source>
            <translation>%1 Employees</translation>
        </message>
        <message>
            <source>Manage employees</source>
            <translation>Manage employees</translation>
        </message>
    </context>
    <context>
        <name>AnnotationChips</name>
        <message>
            <source>Measurement</source>
            <translation>Measurement</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
    </context>
    <context>
        <name>AppShell</name>
        <message>
            <source>Settings</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>You are looking at %1</source>
            <translation>You are looking at %1</translation>
        </message>
        <message>
            <source>Back to my company</source>
            <translation>Back to my company</translation>
        </message>
    </context>
    <context>
        <name>AuthScaffold</name>
        <message>
            <source>Sites, hours, photos and quotes in one place.</source>
            <translation>Sites, hours, photos and quotes in one place.</translation>
        </message>
        <message>
            <source>Hours per worker — we do the sums</source>
            <translation>Hours per worker — we do the sums</translation>
        </message>
        <message>
            <source>Unlimited photos, shrunk automatically</source>
            <translation>Unlimited photos, shrunk automatically</translation>
        </message>
        <message>
            <source>Print the monthly report or send it as a PDF</source>
            <translation>Print the monthly report or send it as a PDF</translation>
        </message>
    </context>
    <context>
        <name>CalendarScreen</name>
        <message>
            <source>Calendar</source>
            <translation>Calendar</translation>
        </message>
        <message>
            <source>Appointments and what has to be done.</source>
            <translation>Appointments and what has to be done.</translation>
        </message>
        <message>
            <source>Previous month</source>
            <translation>Previous month</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Next month</translation>
        </message>
    </context>
    <context>
        <name>CodeStep</name>
        <message>
            <source>Confirm</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>New code in %1s</source>
            <translation>New code in %1s</translation>
        </message>
        <message>
            <source>Send a new code</source>
            <translation>Send a new code</translation>
        </message>
        <message>
            <source>Use another email</source>
            <translation>Use another email</translation>
        </message>
    </context>
    <context>
        <name>ColumnDialog</name>
        <message>
            <source>Column name</source>
            <translation>Column name</translation>
        </message>
        <message>
            <source>New column</source>
            <translation>New column</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Number</translation>
        </message>
    </context>
    <context>
        <name>ColumnRow</name>
        <message>
            <source>Move up</source>
            <translation>Move up</translation>
        </message>
        <message>
            <source>Move down</source>
            <translation>Move down</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Delete column</source>
            <translation>Delete column</translation>
        </message>
    </context>
    <context>
        <name>ColumnsPanel</name>
        <message>
            <source>Custom columns</source>
            <translation>Custom columns</translation>
        </message>
        <message>
            <source>Extra fields shown in every site table.</source>
            <translation>Extra fields shown in every site table.</translation>
        </message>
        <message>
            <source>Column</source>
            <translation>Column</translation>
        </message>
        <message>
            <source>No custom columns yet.</source>
            <translation>No custom columns yet.</translation>
        </message>
    </context>
    <context>
        <name>ComingScreen</name>
        <message>
            <source>This part of Ostrelo is being built.</source>
            <translation>This part of Ostrelo is being built.</translation>
        </message>
    </context>
    <context>
        <name>CompanyPanel</name>
        <message>
            <source>Camera</source>
            <translation>Camera</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Gallery</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Company</translation>
        </message>
        <message>
            <source>Shown on the home page and on printed reports.</source>
            <translation>Shown on the home page and on printed reports.</translation>
        </message>
        <message>
            <source>Company name</source>
            <translation>Company name</translation>
        </message>
        <message>
            <source>Change logo</source>
            <translation>Change logo</translation>
        </message>
        <message>
            <source>Remove logo</source>
            <translation>Remove logo</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
    </context>
    <context>
        <name>CompanyProfileForm</name>
        <message>
            <source>Company</source>
            <translation>Company</translation>
        </message>
        <message>
            <source>Upload logo</source>
            <translation>Upload logo</translation>
        </message>
        <message>
            <source>Remove logo</source>
            <translation>Remove logo</translation>
        </message>
        <message>
            <source>Company name</source>
            <translation>Company name</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Phone</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Address</translation>
        </message>
        <message>
            <source>Street</source>
            <translation>Street</translation>
        </message>
        <message>
            <source>Postcode</source>
            <translation>Postcode</translation>
        </message>
        <message>
            <source>City</source>
            <translation>City</translation>
        </message>
        <message>
            <source>Country</source>
            <translation>Country</translation>
        </message>
        <message>
            <source>Tax</source>
            <translation>Tax</translation>
        </message>
        <message>
            <source>VAT ID</source>
            <translation>VAT ID</translation>
        </message>
        <message>
            <source>Small business</source>
            <translation>Small business</translation>
        </message>
        <message>
            <source>Do not charge VAT (§ 6 (1) 27 UStG).</source>
            <translation>Do not charge VAT (§ 6 (1) 27 UStG).</translation>
        </message>
        <message>
            <source>Bank details</source>
            <translation>Bank details</translation>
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
            <translation>Invoice defaults</translation>
        </message>
        <message>
            <source>Number prefix</source>
            <translation>Number prefix</translation>
        </message>
        <message>
            <source>Footer on invoices</source>
            <translation>Footer on invoices</translation>
        </message>
        <message>
            <source>Send invoices as e-invoices (ZUGFeRD)</source>
            <translation>Send invoices as e-invoices (ZUGFeRD)</translation>
        </message>
        <message>
            <source>The PDF carries the invoice as XML (EN 16931) for the customer's accounting. Needs the address, the VAT ID or tax number and, for a transfer, the IBAN.</source>
            <translation>The PDF carries the invoice as XML (EN 16931) for the customer's accounting. Needs the address, the VAT ID or tax number and, for a transfer, the IBAN.</translation>
        </message>
    </context>
    <context>
        <name>CompanyProfileScreen</name>
        <message>
            <source>Camera</source>
            <translation>Camera</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Gallery</translation>
        </message>
        <message>
            <source>Company profile</source>
            <translation>Company profile</translation>
        </message>
        <message>
            <source>Name, logo, address, VAT ID and bank details — everything that appears on an invoice.</source>
            <translation>Name, logo, address, VAT ID and bank details — everything that appears on an invoice.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
    </context>
    <context>
        <name>CompanySetupScreen</name>
        <message>
            <source>What kind of business are you?</source>
            <translation>What kind of business are you?</translation>
        </message>
        <message>
            <source>How many of you are there?</source>
            <translation>How many of you are there?</translation>
        </message>
        <message>
            <source>Your look</source>
            <translation>Your look</translation>
        </message>
        <message>
            <source>All set</source>
            <translation>All set</translation>
        </message>
        <message>
            <source>So the examples and templates match your work.</source>
            <translation>So the examples and templates match your work.</translation>
        </message>
        <message>
            <source>Just for orientation — you can approve more at any time.</source>
            <translation>Just for orientation — you can approve more at any time.</translation>
        </message>
        <message>
            <source>The logo and colour appear on every invoice and quote.</source>
            <translation>The logo and colour appear on every invoice and quote.</translation>
        </message>
        <message>
            <source>You can start right away — the rest is filled in later under settings.</source>
            <translation>You can start right away — the rest is filled in later under settings.</translation>
        </message>
        <message>
            <source>Good to have you here</source>
            <translation>Good to have you here</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Step %1 of %2</translation>
        </message>
        <message>
            <source>Fill in later</source>
            <translation>Fill in later</translation>
        </message>
        <message>
            <source>Get started</source>
            <translation>Get started</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continue</translation>
        </message>
        <message>
            <source>What is your business called?</source>
            <translation>What is your business called?</translation>
        </message>
        <message>
            <source>Upload logo</source>
            <translation>Upload logo</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Camera</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Gallery</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Colour</translation>
        </message>
        <message>
            <source>Do this later</source>
            <translation>Do this later</translation>
        </message>
    </context>
    <context>
        <name>CustomerDetailScreen</name>
        <message>
            <source>Customers</source>
            <translation>Customers</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>New invoice</source>
            <translation>New invoice</translation>
        </message>
        <message>
            <source>No customers yet.</source>
            <translation>No customers yet.</translation>
        </message>
        <message>
            <source>Nothing recorded yet.</source>
            <translation>Nothing recorded yet.</translation>
        </message>
    </context>
    <context>
        <name>CustomerEditorScreen</name>
        <message>
            <source>New customer</source>
            <translation>New customer</translation>
        </message>
        <message>
            <source>Edit customer</source>
            <translation>Edit customer</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
    </context>
    <context>
        <name>CustomerForm</name>
        <message>
            <source>Customers</source>
            <translation>Customers</translation>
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
            <translation>Company</translation>
        </message>
        <message>
            <source>Contact person</source>
            <translation>Contact person</translation>
        </message>
        <message>
            <source>Salutation</source>
            <translation>Salutation</translation>
        </message>
        <message>
            <source>First name</source>
            <translation>First name</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>Last name</translation>
        </message>
        <message>
            <source>Customer number</source>
            <translation>Customer number</translation>
        </message>
        <message>
            <source>VAT ID</source>
            <translation>VAT ID</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Address</translation>
        </message>
        <message>
            <source>Street</source>
            <translation>Street</translation>
        </message>
        <message>
            <source>Postcode</source>
            <translation>Postcode</translation>
        </message>
        <message>
            <source>City</source>
            <translation>City</translation>
        </message>
        <message>
            <source>Country</source>
            <translation>Country</translation>
        </message>
        <message>
            <source>Contact</source>
            <translation>Contact</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Phone</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Note</translation>
        </message>
    </context>
    <context>
        <name>CustomerInvoicesCard</name>
        <message>
            <source>Invoices</source>
            <translation>Invoices</translation>
        </message>
        <message>
            <source>No invoices for this customer yet.</source>
            <translation>No invoices for this customer yet.</translation>
        </message>
    </context>
    <context>
        <name>CustomerPicker</name>
        <message>
            <source>Customers</source>
            <translation>Customers</translation>
        </message>
        <message>
            <source>Clear filters</source>
            <translation>Clear filters</translation>
        </message>
        <message>
            <source>New customer</source>
            <translation>New customer</translation>
        </message>
        <message>
            <source>First name</source>
            <translation>First name</translation>
        </message>
        <message>
            <source>Last name</source>
            <translation>Last name</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
    </context>
    <context>
        <name>CustomerQuotesCard</name>
        <message>
            <source>Quotes</source>
            <translation>Quotes</translation>
        </message>
        <message>
            <source>No quotes for this customer yet.</source>
            <translation>No quotes for this customer yet.</translation>
        </message>
    </context>
    <context>
        <name>CustomerRowCard</name>
        <message>
            <source>More</source>
            <translation>More</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
    </context>
    <context>
        <name>CustomersScreen</name>
        <message>
            <source>Customers</source>
            <translation>Customers</translation>
        </message>
        <message>
            <source>Who receives your invoices and quotes</source>
            <translation>Who receives your invoices and quotes</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>New customer</source>
            <translation>New customer</translation>
        </message>
        <message>
            <source>Search customers</source>
            <translation>Search customers</translation>
        </message>
    </context>
    <context>
        <name>DateRangePickerDialog</name>
        <message>
            <source>Choose the first day</source>
            <translation>Choose the first day</translation>
        </message>
    </context>
    <context>
        <name>DayPanel</name>
        <message>
            <source>Nothing on this day.</source>
            <translation>Nothing on this day.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>What needs doing?</source>
            <translation>What needs doing?</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Site or customer</source>
            <translation>Site or customer</translation>
        </message>
        <message>
            <source>Site</source>
            <translation>Site</translation>
        </message>
    </context>
    <context>
        <name>DeleteColumnDialog</name>
        <message>
            <source>Delete column</source>
            <translation>Delete column</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
    </context>
    <context>
        <name>DeleteQuoteDialog</name>
        <message>
            <source>Delete quote</source>
            <translation>Delete quote</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>DeleteSheetDialog</name>
        <message>
            <source>Delete calculation</source>
            <translation>Delete calculation</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>EmployeeCardView</name>
        <message>
            <source>Foreman</source>
            <translation>Foreman</translation>
        </message>
        <message>
            <source>Worker</source>
            <translation>Worker</translation>
        </message>
        <message>
            <source>Can sign in</source>
            <translation>Can sign in</translation>
        </message>
        <message>
            <source>Inactive</source>
            <translation>Inactive</translation>
        </message>
        <message>
            <source>Make worker</source>
            <translation>Make worker</translation>
        </message>
        <message>
            <source>Make foreman</source>
            <translation>Make foreman</translation>
        </message>
        <message>
            <source>Hours report</source>
            <translation>Hours report</translation>
        </message>
        <message>
            <source>Send invitation</source>
            <translation>Send invitation</translation>
        </message>
        <message>
            <source>Edit employee</source>
            <translation>Edit employee</translation>
        </message>
    </context>
    <context>
        <name>EmployeeFormSheet</name>
        <message>
            <source>Add employee</source>
            <translation>Add employee</translation>
        </message>
        <message>
            <source>Edit employee</source>
            <translation>Edit employee</translation>
        </message>
        <message>
            <source>Full name</source>
            <translation>Full name</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Temporary password</source>
            <translation>Temporary password</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
    </context>
    <context>
        <name>EmployeeReportScreen</name>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Hours report</source>
            <translation>Hours report</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Clear filters</source>
            <translation>Clear filters</translation>
        </message>
        <message>
            <source>No hours recorded in this period.</source>
            <translation>No hours recorded in this period.</translation>
        </message>
        <message>
            <source>Choose dates</source>
            <translation>Choose dates</translation>
        </message>
        <message>
            <source>Export CSV</source>
            <translation>Export CSV</translation>
        </message>
        <message>
            <source>Export Excel</source>
            <translation>Export Excel</translation>
        </message>
    </context>
    <context>
        <name>EmployeesScreen</name>
        <message>
            <source>Employees</source>
            <translation>Employees</translation>
        </message>
        <message>
            <source>Names are suggested while filling rows. New names are added automatically.</source>
            <translation>Names are suggested while filling rows. New names are added automatically.</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Add employee</source>
            <translation>Add employee</translation>
        </message>
        <message>
            <source>Search employees</source>
            <translation>Search employees</translation>
        </message>
        <message>
            <source>No employees yet.</source>
            <translation>No employees yet.</translation>
        </message>
    </context>
    <context>
        <name>EntryEditorForm</name>
        <message>
            <source>Site</source>
            <translation>Site</translation>
        </message>
        <message>
            <source>e.g. Site Musterstraße 12, Vienna</source>
            <translation>e.g. Site Musterstraße 12, Vienna</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>People &amp; working hours</source>
            <translation>People &amp; working hours</translation>
        </message>
        <message>
            <source>Add person</source>
            <translation>Add person</translation>
        </message>
        <message>
            <source>Total (people)</source>
            <translation>Total (people)</translation>
        </message>
        <message>
            <source>Description of the work</source>
            <translation>Description of the work</translation>
        </message>
        <message>
            <source>What was done on this day?</source>
            <translation>What was done on this day?</translation>
        </message>
        <message>
            <source>Photos (as many as you like)</source>
            <translation>Photos (as many as you like)</translation>
        </message>
        <message>
            <source>Add photos</source>
            <translation>Add photos</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Camera</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Gallery</translation>
        </message>
        <message>
            <source>From</source>
            <translation>From</translation>
        </message>
        <message>
            <source>To</source>
            <translation>To</translation>
        </message>
    </context>
    <context>
        <name>EntryEditorScreen</name>
        <message>
            <source>New row</source>
            <translation>New row</translation>
        </message>
        <message>
            <source>Edit row</source>
            <translation>Edit row</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
    </context>
    <context>
        <name>ErrorView</name>
        <message>
            <source>Something went wrong</source>
            <translation>Something went wrong</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Retry</translation>
        </message>
    </context>
    <context>
        <name>Files</name>
        <message>
            <source>Save as</source>
            <translation>Save as</translation>
        </message>
    </context>
    <context>
        <name>FilterBar</name>
        <message>
            <source>Filters active</source>
            <translation>Filters active</translation>
        </message>
        <message>
            <source>Filters</source>
            <translation>Filters</translation>
        </message>
        <message>
            <source>All people</source>
            <translation>All people</translation>
        </message>
        <message>
            <source>Clear filters</source>
            <translation>Clear filters</translation>
        </message>
    </context>
    <context>
        <name>ForemanConsole</name>
        <message>
            <source>New site</source>
            <translation>New site</translation>
        </message>
        <message>
            <source>Add employee</source>
            <translation>Add employee</translation>
        </message>
        <message>
            <source>What's going on</source>
            <translation>What's going on</translation>
        </message>
        <message>
            <source>Approve and manage your workers.</source>
            <translation>Approve and manage your workers.</translation>
        </message>
        <message>
            <source>Who works where</source>
            <translation>Who works where</translation>
        </message>
        <message>
            <source>Search a site or a person …</source>
            <translation>Search a site or a person …</translation>
        </message>
        <message>
            <source>Nothing has been logged this month yet.</source>
            <translation>Nothing has been logged this month yet.</translation>
        </message>
        <message>
            <source>Nothing found. Adjust the filters.</source>
            <translation>Nothing found. Adjust the filters.</translation>
        </message>
        <message>
            <source>Clear filters</source>
            <translation>Clear filters</translation>
        </message>
    </context>
    <context>
        <name>GettingStartedCard</name>
        <message>
            <source>Getting started</source>
            <translation>Getting started</translation>
        </message>
        <message>
            <source>A few minutes and your business is set up.</source>
            <translation>A few minutes and your business is set up.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Hide</translation>
        </message>
    </context>
    <context>
        <name>HubSection</name>
        <message>
            <source>Open</source>
            <translation>Open</translation>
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
            <translation>Classic</translation>
        </message>
        <message>
            <source>Color band</source>
            <translation>Color band</translation>
        </message>
        <message>
            <source>Minimal</source>
            <translation>Minimal</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Accent color</translation>
        </message>
        <message>
            <source>Show company logo</source>
            <translation>Show company logo</translation>
        </message>
        <message>
            <source>Logo size</source>
            <translation>Logo size</translation>
        </message>
        <message>
            <source>Show sender line</source>
            <translation>Show sender line</translation>
        </message>
    </context>
    <context>
        <name>InvoiceDetailScreen</name>
        <message>
            <source>Invoice %1</source>
            <translation>Invoice %1</translation>
        </message>
        <message>
            <source>Invoice</source>
            <translation>Invoice</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>No invoice this month yet.</source>
            <translation>No invoice this month yet.</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Send by email</source>
            <translation>Send by email</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Mark as paid</source>
            <translation>Mark as paid</translation>
        </message>
        <message>
            <source>Duplicate invoice</source>
            <translation>Duplicate invoice</translation>
        </message>
        <message>
            <source>More</source>
            <translation>More</translation>
        </message>
        <message>
            <source>Draft</source>
            <translation>Draft</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Sent</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Cancelled</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Export XRechnung</source>
            <translation>Export XRechnung</translation>
        </message>
        <message>
            <source>The XRechnung cannot be made yet</source>
            <translation>The XRechnung cannot be made yet</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Save as PDF</source>
            <translation>Save as PDF</translation>
        </message>
        <message>
            <source>Cancel invoice</source>
            <translation>Cancel invoice</translation>
        </message>
        <message>
            <source>Cancellation of invoice %1.</source>
            <translation>Cancellation of invoice %1.</translation>
        </message>
        <message>
            <source>Cancel invoice %1?</source>
            <translation>Cancel invoice %1?</translation>
        </message>
        <message>
            <source>A cancellation invoice under the next number reverses all its amounts. The invoice itself stays as it left and is marked cancelled.</source>
            <translation>A cancellation invoice under the next number reverses all its amounts. The invoice itself stays as it left and is marked cancelled.</translation>
        </message>
        <message>
            <source>Keep it</source>
            <translation>Keep it</translation>
        </message>
        <message>
            <source>Cancellation invoice %1 was made. Write the corrected invoice now, as a copy of this one?</source>
            <translation>Cancellation invoice %1 was made. Write the corrected invoice now, as a copy of this one?</translation>
        </message>
        <message>
            <source>Write corrected invoice</source>
            <translation>Write corrected invoice</translation>
        </message>
        <message>
            <source>Open cancellation invoice</source>
            <translation>Open cancellation invoice</translation>
        </message>
        <message>
            <source>Issue invoice</source>
            <translation>Issue invoice</translation>
        </message>
        <message>
            <source>Issue and send by email</source>
            <translation>Issue and send by email</translation>
        </message>
        <message>
            <source>Print proof</source>
            <translation>Print proof</translation>
        </message>
        <message>
            <source>Issue and save as PDF</source>
            <translation>Issue and save as PDF</translation>
        </message>
        <message>
            <source>Issue and export XRechnung</source>
            <translation>Issue and export XRechnung</translation>
        </message>
        <message>
            <source>Issue invoice %1?</source>
            <translation>Issue invoice %1?</translation>
        </message>
        <message>
            <source>Its PDF is kept as it is now and the invoice is marked sent. It can no longer be changed; a correction takes a cancellation invoice.</source>
            <translation>Its PDF is kept as it is now and the invoice is marked sent. It can no longer be changed; a correction takes a cancellation invoice.</translation>
        </message>
        <message>
            <source>Keep as draft</source>
            <translation>Keep as draft</translation>
        </message>
    </context>
    <context>
        <name>InvoiceEditorForm</name>
        <message>
            <source>Invoice number</source>
            <translation>Invoice number</translation>
        </message>
        <message>
            <source>Invoice date</source>
            <translation>Invoice date</translation>
        </message>
        <message>
            <source>Due</source>
            <translation>Due</translation>
        </message>
        <message>
            <source>Reference / order number</source>
            <translation>Reference / order number</translation>
        </message>
        <message>
            <source>Service period</source>
            <translation>Service period</translation>
        </message>
        <message>
            <source>Payment term</source>
            <translation>Payment term</translation>
        </message>
        <message>
            <source>%1 days</source>
            <translation>%1 days</translation>
        </message>
        <message>
            <source>Text above the positions</source>
            <translation>Text above the positions</translation>
        </message>
        <message>
            <source>Small business</source>
            <translation>Small business</translation>
        </message>
        <message>
            <source>Do not charge VAT (§ 6 (1) 27 UStG).</source>
            <translation>Do not charge VAT (§ 6 (1) 27 UStG).</translation>
        </message>
        <message>
            <source>Discount</source>
            <translation>Discount</translation>
        </message>
        <message>
            <source>Text below the positions</source>
            <translation>Text below the positions</translation>
        </message>
    </context>
    <context>
        <name>InvoiceEditorScreen</name>
        <message>
            <source>New invoice</source>
            <translation>New invoice</translation>
        </message>
        <message>
            <source>Edit invoice</source>
            <translation>Edit invoice</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>The number %1 is already taken. The next free one is %2.</source>
            <translation>The number %1 is already taken. The next free one is %2.</translation>
        </message>
        <message>
            <source>Use %1</source>
            <translation>Use %1</translation>
        </message>
        <message>
            <source>Content</source>
            <translation>Content</translation>
        </message>
        <message>
            <source>Design</source>
            <translation>Design</translation>
        </message>
        <message>
            <source>How the invoice looks</source>
            <translation>How the invoice looks</translation>
        </message>
        <message>
            <source>This invoice has left the company and is kept exactly as it left, so it can no longer be edited. Cancel it on its page and write a new one.</source>
            <translation>This invoice has left the company and is kept exactly as it left, so it can no longer be edited. Cancel it on its page and write a new one.</translation>
        </message>
        <message>
            <source>Open invoice</source>
            <translation>Open invoice</translation>
        </message>
        <message>
            <source>Print proof</source>
            <translation>Print proof</translation>
        </message>
    </context>
    <context>
        <name>InvoicePreview</name>
        <message>
            <source>Zoom out</source>
            <translation>Zoom out</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>Zoom in</translation>
        </message>
    </context>
    <context>
        <name>InvoiceRowCard</name>
        <message>
            <source>Customers</source>
            <translation>Customers</translation>
        </message>
    </context>
    <context>
        <name>InvoiceSendSheet</name>
        <message>
            <source>Check before sending</source>
            <translation>Check before sending</translation>
        </message>
        <message>
            <source>Send now</source>
            <translation>Send now</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>InvoiceStatusPill</name>
        <message>
            <source>Sent</source>
            <translation>Sent</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Paid</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Cancelled</translation>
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
            <translation>Subtotal</translation>
        </message>
        <message>
            <source>Discount %1 %</source>
            <translation>Discount %1 %</translation>
        </message>
        <message>
            <source>Net</source>
            <translation>Net</translation>
        </message>
        <message>
            <source>VAT %1 %</source>
            <translation>VAT %1 %</translation>
        </message>
        <message>
            <source>VAT exempt — small business under § 6 (1) 27 UStG.</source>
            <translation>VAT exempt — small business under § 6 (1) 27 UStG.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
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
            <translation>Sent</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Paid</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Cancelled</translation>
        </message>
        <message>
            <source>Invoices</source>
            <translation>Invoices</translation>
        </message>
        <message>
            <source>Invoices, customers and amounts</source>
            <translation>Invoices, customers and amounts</translation>
        </message>
        <message>
            <source>New invoice</source>
            <translation>New invoice</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Search invoice or customer</source>
            <translation>Search invoice or customer</translation>
        </message>
        <message>
            <source>All statuses</source>
            <translation>All statuses</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>Language</source>
            <translation>Language</translation>
        </message>
    </context>
    <context>
        <name>LetterheadCard</name>
        <message>
            <source>No logo yet — it appears on every invoice.</source>
            <translation>No logo yet — it appears on every invoice.</translation>
        </message>
        <message>
            <source>Upload logo</source>
            <translation>Upload logo</translation>
        </message>
        <message>
            <source>Add a logo</source>
            <translation>Add a logo</translation>
        </message>
        <message>
            <source>Company profile</source>
            <translation>Company profile</translation>
        </message>
    </context>
    <context>
        <name>LocalStore</name>
        <message>
            <source>The disk holding %1 is full, so the last change was not saved. Free some space and try again.</source>
            <translation>The disk holding %1 is full, so the last change was not saved. Free some space and try again.</translation>
        </message>
        <message>
            <source>Ostrelo cannot write to %1 (%2). Make the file and its folder writable, or choose another place with --data.</source>
            <translation>Ostrelo cannot write to %1 (%2). Make the file and its folder writable, or choose another place with --data.</translation>
        </message>
        <message>
            <source>%1 is damaged or not an Ostrelo database (%2). Ostrelo did not change it. Restore a copy of it, or move it away to start with a new file.</source>
            <translation>%1 is damaged or not an Ostrelo database (%2). Ostrelo did not change it. Restore a copy of it, or move it away to start with a new file.</translation>
        </message>
        <message>
            <source>%1 is in use by another program (%2). Close it and start Ostrelo again.</source>
            <translation>%1 is in use by another program (%2). Close it and start Ostrelo again.</translation>
        </message>
        <message>
            <source>Ostrelo could not use %1: %2</source>
            <translation>Ostrelo could not use %1: %2</translation>
        </message>
        <message>
            <source>Ostrelo cannot create the folder %1 for its data. Choose another place with --data.</source>
            <translation>Ostrelo cannot create the folder %1 for its data. Choose another place with --data.</translation>
        </message>
        <message>
            <source>%1 is a folder. Name a file with --data.</source>
            <translation>%1 is a folder. Name a file with --data.</translation>
        </message>
        <message>
            <source>Ostrelo cannot write in the folder %1. Make it writable, or choose another place with --data.</source>
            <translation>Ostrelo cannot write in the folder %1. Make it writable, or choose another place with --data.</translation>
        </message>
        <message>
            <source>%1 is already open in another Ostrelo (process %2). Close that one first, or choose another file with --data.</source>
            <translation>%1 is already open in another Ostrelo (process %2). Close that one first, or choose another file with --data.</translation>
        </message>
        <message>
            <source>Ostrelo cannot read %1 (%2). Check its permissions.</source>
            <translation>Ostrelo cannot read %1 (%2). Check its permissions.</translation>
        </message>
        <message>
            <source>the file is read-only</source>
            <translation>the file is read-only</translation>
        </message>
        <message>
            <source>%1 is damaged or not an Ostrelo database (it does not start like one). Ostrelo did not change it. Restore a copy of it, or move it away to start with a new file.</source>
            <translation>%1 is damaged or not an Ostrelo database (it does not start like one). Ostrelo did not change it. Restore a copy of it, or move it away to start with a new file.</translation>
        </message>
        <message>
            <source>%1 is a database of another application. Ostrelo did not change it; choose another file with --data.</source>
            <translation>%1 is a database of another application. Ostrelo did not change it; choose another file with --data.</translation>
        </message>
        <message>
            <source>%1 was written by a newer Ostrelo (data version %2; this one reads up to %3). Update Ostrelo to open it. The file was not changed.</source>
            <translation>%1 was written by a newer Ostrelo (data version %2; this one reads up to %3). Update Ostrelo to open it. The file was not changed.</translation>
        </message>
        <message>
            <source>%1 is damaged (%2). Ostrelo did not change it. Restore a copy of it, or move it away to start with a new file.</source>
            <translation>%1 is damaged (%2). Ostrelo did not change it. Restore a copy of it, or move it away to start with a new file.</translation>
        </message>
        <message>
            <source>Ostrelo cannot keep a journal beside %1. Make its folder writable, or choose another place with --data.</source>
            <translation>Ostrelo cannot keep a journal beside %1. Make its folder writable, or choose another place with --data.</translation>
        </message>
        <message>
            <source>Ostrelo could not update %1 from data version %2 to %3 (%4). The file was not changed.</source>
            <translation>Ostrelo could not update %1 from data version %2 to %3 (%4). The file was not changed.</translation>
        </message>
        <message>
            <source>A copy of it is at %1.</source>
            <translation>A copy of it is at %1.</translation>
        </message>
        <message>
            <source>The stored %1 '%2' in %3 cannot be read (%4). Ostrelo did not change the file. Restore a copy of it.</source>
            <translation>The stored %1 '%2' in %3 cannot be read (%4). Ostrelo did not change the file. Restore a copy of it.</translation>
        </message>
    </context>
    <context>
        <name>MeasureEditorScreen</name>
        <message>
            <source>New calculation</source>
            <translation>New calculation</translation>
        </message>
        <message>
            <source>Edit calculation</source>
            <translation>Edit calculation</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Show as cards</source>
            <translation>Show as cards</translation>
        </message>
        <message>
            <source>Show as table</source>
            <translation>Show as table</translation>
        </message>
        <message>
            <source>Create quote</source>
            <translation>Create quote</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Name of the calculation</source>
            <translation>Name of the calculation</translation>
        </message>
        <message>
            <source>Surfaces</source>
            <translation>Surfaces</translation>
        </message>
        <message>
            <source>Add surface</source>
            <translation>Add surface</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Description of the work</source>
            <translation>Description of the work</translation>
        </message>
        <message>
            <source>Measuring lines</source>
            <translation>Measuring lines</translation>
        </message>
        <message>
            <source>Tap two points on the photo, then write the measurement.</source>
            <translation>Tap two points on the photo, then write the measurement.</translation>
        </message>
        <message>
            <source>Remove photo</source>
            <translation>Remove photo</translation>
        </message>
        <message>
            <source>Add photos</source>
            <translation>Add photos</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Camera</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Gallery</translation>
        </message>
    </context>
    <context>
        <name>MeasureItemEditor</name>
        <message>
            <source>Area</source>
            <translation>Area</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
    </context>
    <context>
        <name>MeasureItemsTable</name>
        <message>
            <source>Area</source>
            <translation>Area</translation>
        </message>
        <message>
            <source>Measurement</source>
            <translation>Measurement</translation>
        </message>
    </context>
    <context>
        <name>MeasureSheetCard</name>
        <message>
            <source>More</source>
            <translation>More</translation>
        </message>
        <message>
            <source>Edit calculation</source>
            <translation>Edit calculation</translation>
        </message>
        <message>
            <source>Delete calculation</source>
            <translation>Delete calculation</translation>
        </message>
    </context>
    <context>
        <name>MeasureSheetsScreen</name>
        <message>
            <source>m² calculator</source>
            <translation>m² calculator</translation>
        </message>
        <message>
            <source>Area calculator</source>
            <translation>Area calculator</translation>
        </message>
        <message>
            <source>New calculation</source>
            <translation>New calculation</translation>
        </message>
        <message>
            <source>No calculation for this month yet.</source>
            <translation>No calculation for this month yet.</translation>
        </message>
    </context>
    <context>
        <name>MeasurementPrompt</name>
        <message>
            <source>Measurement</source>
            <translation>Measurement</translation>
        </message>
        <message>
            <source>e.g. 3.5 m</source>
            <translation>e.g. 3.5 m</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>MemberRow</name>
        <message>
            <source>Access blocked</source>
            <translation>Access blocked</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>Waiting</translation>
        </message>
        <message>
            <source>Approve</source>
            <translation>Approve</translation>
        </message>
        <message>
            <source>Unblock</source>
            <translation>Unblock</translation>
        </message>
        <message>
            <source>Block</source>
            <translation>Block</translation>
        </message>
    </context>
    <context>
        <name>MonthCalendar</name>
        <message>
            <source>Previous month</source>
            <translation>Previous month</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Next month</translation>
        </message>
    </context>
    <context>
        <name>MonthCalendarSheet</name>
        <message>
            <source>Previous month</source>
            <translation>Previous month</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Next month</translation>
        </message>
    </context>
    <context>
        <name>MonthScreen</name>
        <message>
            <source>New site</source>
            <translation>New site</translation>
        </message>
        <message>
            <source>Work log</source>
            <translation>Work log</translation>
        </message>
        <message>
            <source>Search a site or a person …</source>
            <translation>Search a site or a person …</translation>
        </message>
    </context>
    <context>
        <name>MonthStepper</name>
        <message>
            <source>Previous month</source>
            <translation>Previous month</translation>
        </message>
        <message>
            <source>All months</source>
            <translation>All months</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Next month</translation>
        </message>
        <message>
            <source>All</source>
            <translation>All</translation>
        </message>
    </context>
    <context>
        <name>NotFoundScreen</name>
        <message>
            <source>This page does not exist.</source>
            <translation>This page does not exist.</translation>
        </message>
        <message>
            <source>Go home</source>
            <translation>Go home</translation>
        </message>
    </context>
    <context>
        <name>NotificationSettings</name>
        <message>
            <source>Protocol emails</source>
            <translation>Protocol emails</translation>
        </message>
        <message>
            <source>Every new row is summarised to this address. Switch it off to stop the mails.</source>
            <translation>Every new row is summarised to this address. Switch it off to stop the mails.</translation>
        </message>
        <message>
            <source>Recipient</source>
            <translation>Recipient</translation>
        </message>
        <message>
            <source>No mails are being sent.</source>
            <translation>No mails are being sent.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
    </context>
    <context>
        <name>OfferDetailScreen</name>
        <message>
            <source>Quote %1</source>
            <translation>Quote %1</translation>
        </message>
        <message>
            <source>Quote</source>
            <translation>Quote</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>No quote for this month yet.</source>
            <translation>No quote for this month yet.</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Send by email</source>
            <translation>Send by email</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>OfferEditorScreen</name>
        <message>
            <source>New quote</source>
            <translation>New quote</translation>
        </message>
        <message>
            <source>Edit quote</source>
            <translation>Edit quote</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Client / property</source>
            <translation>Client / property</translation>
        </message>
        <message>
            <source>Positions</source>
            <translation>Positions</translation>
        </message>
        <message>
            <source>Another position</source>
            <translation>Another position</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Photos (as many as you like)</source>
            <translation>Photos (as many as you like)</translation>
        </message>
        <message>
            <source>Add photos</source>
            <translation>Add photos</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Camera</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Gallery</translation>
        </message>
    </context>
    <context>
        <name>OffersScreen</name>
        <message>
            <source>Quotes</source>
            <translation>Quotes</translation>
        </message>
        <message>
            <source>Positions, prices and photos</source>
            <translation>Positions, prices and photos</translation>
        </message>
        <message>
            <source>New quote</source>
            <translation>New quote</translation>
        </message>
        <message>
            <source>Search quote</source>
            <translation>Search quote</translation>
        </message>
    </context>
    <context>
        <name>OpeningWindow</name>
        <message>
            <source>Checking your data…</source>
            <translation>Checking your data…</translation>
        </message>
        <message>
            <source>Keeping a copy of your data before the update…</source>
            <translation>Keeping a copy of your data before the update…</translation>
        </message>
        <message>
            <source>Updating your data for this version…</source>
            <translation>Updating your data for this version…</translation>
        </message>
        <message>
            <source>Loading your data…</source>
            <translation>Loading your data…</translation>
        </message>
    </context>
    <context>
        <name>PendingApprovalScreen</name>
        <message>
            <source>Access blocked</source>
            <translation>Access blocked</translation>
        </message>
        <message>
            <source>Waiting for approval</source>
            <translation>Waiting for approval</translation>
        </message>
        <message>
            <source>Your access has been blocked. Please talk to your foreman.</source>
            <translation>Your access has been blocked. Please talk to your foreman.</translation>
        </message>
        <message>
            <source>%1 still has to approve your account. You can start as soon as that happens.</source>
            <translation>%1 still has to approve your account. You can start as soon as that happens.</translation>
        </message>
        <message>
            <source>Your account still has to be approved.</source>
            <translation>Your account still has to be approved.</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Retry</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Sign out</translation>
        </message>
    </context>
    <context>
        <name>PersonCard</name>
        <message>
            <source>Remove person</source>
            <translation>Remove person</translation>
        </message>
        <message>
            <source>From</source>
            <translation>From</translation>
        </message>
        <message>
            <source>To</source>
            <translation>To</translation>
        </message>
        <message>
            <source>Break (min)</source>
            <translation>Break (min)</translation>
        </message>
        <message>
            <source>What did this person do?</source>
            <translation>What did this person do?</translation>
        </message>
        <message>
            <source>e.g. filled walls, masked windows …</source>
            <translation>e.g. filled walls, masked windows …</translation>
        </message>
    </context>
    <context>
        <name>PhotoAnnotator</name>
        <message>
            <source>Measuring lines</source>
            <translation>Measuring lines</translation>
        </message>
        <message>
            <source>Tap the second point</source>
            <translation>Tap the second point</translation>
        </message>
        <message>
            <source>Tap the first point</source>
            <translation>Tap the first point</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Undo</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Redo</translation>
        </message>
        <message>
            <source>Save the photo with its lines</source>
            <translation>Save the photo with its lines</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>Zoom out</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>Zoom in</translation>
        </message>
        <message>
            <source>Caption</source>
            <translation>Caption</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
    </context>
    <context>
        <name>PhotoGallery</name>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Previous photo</source>
            <translation>Previous photo</translation>
        </message>
        <message>
            <source>Next photo</source>
            <translation>Next photo</translation>
        </message>
    </context>
    <context>
        <name>PhotoGrid</name>
        <message>
            <source>Remove photo</source>
            <translation>Remove photo</translation>
        </message>
    </context>
    <context>
        <name>Photos</name>
        <message>
            <source>Choose photos</source>
            <translation>Choose photos</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Images</translation>
        </message>
        <message>
            <source>All files</source>
            <translation>All files</translation>
        </message>
        <message>
            <source>%1 is empty.</source>
            <translation>%1 is empty.</translation>
        </message>
        <message>
            <source>%1 is not a photo.</source>
            <translation>%1 is not a photo.</translation>
        </message>
        <message>
            <source>%1 is too large (%2 × %3 pixels).</source>
            <translation>%1 is too large (%2 × %3 pixels).</translation>
        </message>
        <message>
            <source>%1 is larger than %2 MB.</source>
            <translation>%1 is larger than %2 MB.</translation>
        </message>
        <message>
            <source>%1 could not be read.</source>
            <translation>%1 could not be read.</translation>
        </message>
    </context>
    <context>
        <name>PickerDialog</name>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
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
            <translation>Positions</translation>
        </message>
        <message>
            <source>New words are remembered automatically.</source>
            <translation>New words are remembered automatically.</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Quantity</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Unit</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Unit price</source>
            <translation>Unit price</translation>
        </message>
        <message>
            <source>Discount %</source>
            <translation>Discount %</translation>
        </message>
        <message>
            <source>VAT</source>
            <translation>VAT</translation>
        </message>
        <message>
            <source>%1 %</source>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>Add position</source>
            <translation>Add position</translation>
        </message>
    </context>
    <context>
        <name>PreferencesCard</name>
        <message>
            <source>Language</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Appearance</translation>
        </message>
        <message>
            <source>Light is the default. Dark only if you want it.</source>
            <translation>Light is the default. Dark only if you want it.</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Light</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Dark</translation>
        </message>
    </context>
    <context>
        <name>QuoteCard</name>
        <message>
            <source>More</source>
            <translation>More</translation>
        </message>
        <message>
            <source>Edit quote</source>
            <translation>Edit quote</translation>
        </message>
        <message>
            <source>Delete quote</source>
            <translation>Delete quote</translation>
        </message>
    </context>
    <context>
        <name>QuotePositionEditor</name>
        <message>
            <source>e.g. paint facade, two coats …</source>
            <translation>e.g. paint facade, two coats …</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Title</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Description of the work</source>
            <translation>Description of the work</translation>
        </message>
        <message>
            <source>Details for this position …</source>
            <translation>Details for this position …</translation>
        </message>
        <message>
            <source>Quantity</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Unit</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Unit price</source>
            <translation>Unit price</translation>
        </message>
    </context>
    <context>
        <name>QuoteToInvoiceButton</name>
        <message>
            <source>Create invoice</source>
            <translation>Create invoice</translation>
        </message>
    </context>
    <context>
        <name>ReceiptEditorScreen</name>
        <message>
            <source>New receipt</source>
            <translation>New receipt</translation>
        </message>
        <message>
            <source>Edit receipt</source>
            <translation>Edit receipt</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Expense</source>
            <translation>Expense</translation>
        </message>
        <message>
            <source>Income</source>
            <translation>Income</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Supplier</source>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>Gross amount</source>
            <translation>Gross amount</translation>
        </message>
        <message>
            <source>VAT</source>
            <translation>VAT</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Photos (as many as you like)</source>
            <translation>Photos (as many as you like)</translation>
        </message>
        <message>
            <source>Processing photos …</source>
            <translation>Processing photos …</translation>
        </message>
        <message>
            <source>Add photos</source>
            <translation>Add photos</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Camera</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Gallery</translation>
        </message>
    </context>
    <context>
        <name>ReceiptRowCard</name>
        <message>
            <source>More</source>
            <translation>More</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
    </context>
    <context>
        <name>ReceiptsScreen</name>
        <message>
            <source>Receipts</source>
            <translation>Receipts</translation>
        </message>
        <message>
            <source>Export CSV</source>
            <translation>Export CSV</translation>
        </message>
        <message>
            <source>New receipt</source>
            <translation>New receipt</translation>
        </message>
        <message>
            <source>Search receipt</source>
            <translation>Search receipt</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Expenses</translation>
        </message>
        <message>
            <source>Income</source>
            <translation>Income</translation>
        </message>
        <message>
            <source>Balance</source>
            <translation>Balance</translation>
        </message>
        <message>
            <source>Export Excel</source>
            <translation>Export Excel</translation>
        </message>
    </context>
    <context>
        <name>RenderProgress</name>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>ReportPreviewPage</name>
        <message>
            <source>Preview</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Print</translation>
        </message>
    </context>
    <context>
        <name>ReportScheduleSection</name>
        <message>
            <source>Monthly employee reports</source>
            <translation>Monthly employee reports</translation>
        </message>
        <message>
            <source>One email for the previous month: hours by employee and site, work times, breaks and notes. Includes a summary and CSV attachment.</source>
            <translation>One email for the previous month: hours by employee and site, work times, breaks and notes. Includes a summary and CSV attachment.</translation>
        </message>
        <message>
            <source>Retry loading schedule</source>
            <translation>Retry loading schedule</translation>
        </message>
        <message>
            <source>Send automatically</source>
            <translation>Send automatically</translation>
        </message>
        <message>
            <source>Recipient email</source>
            <translation>Recipient email</translation>
        </message>
        <message>
            <source>Day of month</source>
            <translation>Day of month</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>Vienna time. Sent on day %1 each month, from %2:00. If the date has passed, the first report is sent on the next hourly run.</source>
            <translation>Vienna time. Sent on day %1 each month, from %2:00. If the date has passed, the first report is sent on the next hourly run.</translation>
        </message>
        <message>
            <source>Also send weekly</source>
            <translation>Also send weekly</translation>
        </message>
        <message>
            <source>The past week, Monday to Sunday.</source>
            <translation>The past week, Monday to Sunday.</translation>
        </message>
        <message>
            <source>Weekday</source>
            <translation>Weekday</translation>
        </message>
        <message>
            <source>Also to every foreman</source>
            <translation>Also to every foreman</translation>
        </message>
        <message>
            <source>Every active foreman of the firm gets a copy.</source>
            <translation>Every active foreman of the firm gets a copy.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
    </context>
    <context>
        <name>Routes</name>
        <message>
            <source>Sign in</source>
            <translation>Sign in</translation>
        </message>
        <message>
            <source>Sign up</source>
            <translation>Sign up</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Platform</source>
            <translation>Platform</translation>
        </message>
        <message>
            <source>Work log</source>
            <translation>Work log</translation>
        </message>
        <message>
            <source>New entry</source>
            <translation>New entry</translation>
        </message>
        <message>
            <source>Site log</source>
            <translation>Site log</translation>
        </message>
        <message>
            <source>Edit entry</source>
            <translation>Edit entry</translation>
        </message>
        <message>
            <source>Quotes</source>
            <translation>Quotes</translation>
        </message>
        <message>
            <source>New quote</source>
            <translation>New quote</translation>
        </message>
        <message>
            <source>Edit quote</source>
            <translation>Edit quote</translation>
        </message>
        <message>
            <source>Quote</source>
            <translation>Quote</translation>
        </message>
        <message>
            <source>Invoices</source>
            <translation>Invoices</translation>
        </message>
        <message>
            <source>New invoice</source>
            <translation>New invoice</translation>
        </message>
        <message>
            <source>Edit invoice</source>
            <translation>Edit invoice</translation>
        </message>
        <message>
            <source>Invoice</source>
            <translation>Invoice</translation>
        </message>
        <message>
            <source>Receipts</source>
            <translation>Receipts</translation>
        </message>
        <message>
            <source>New receipt</source>
            <translation>New receipt</translation>
        </message>
        <message>
            <source>Receipt</source>
            <translation>Receipt</translation>
        </message>
        <message>
            <source>Calendar</source>
            <translation>Calendar</translation>
        </message>
        <message>
            <source>m² calculator</source>
            <translation>m² calculator</translation>
        </message>
        <message>
            <source>New measure sheet</source>
            <translation>New measure sheet</translation>
        </message>
        <message>
            <source>Measure sheet</source>
            <translation>Measure sheet</translation>
        </message>
        <message>
            <source>Customers</source>
            <translation>Customers</translation>
        </message>
        <message>
            <source>New customer</source>
            <translation>New customer</translation>
        </message>
        <message>
            <source>Edit customer</source>
            <translation>Edit customer</translation>
        </message>
        <message>
            <source>Customer</source>
            <translation>Customer</translation>
        </message>
        <message>
            <source>Workers</source>
            <translation>Workers</translation>
        </message>
        <message>
            <source>Hours report</source>
            <translation>Hours report</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>Company profile</source>
            <translation>Company profile</translation>
        </message>
        <message>
            <source>Administration</source>
            <translation>Administration</translation>
        </message>
        <message>
            <source>Company setup</source>
            <translation>Company setup</translation>
        </message>
        <message>
            <source>Waiting for approval</source>
            <translation>Waiting for approval</translation>
        </message>
    </context>
    <context>
        <name>SettingsScreen</name>
        <message>
            <source>Settings</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Set up your company</source>
            <translation>Set up your company</translation>
        </message>
        <message>
            <source>Three short steps — then your name and logo are on every invoice.</source>
            <translation>Three short steps — then your name and logo are on every invoice.</translation>
        </message>
        <message>
            <source>Company profile</source>
            <translation>Company profile</translation>
        </message>
        <message>
            <source>Name, logo, address, VAT ID and bank details — everything that appears on an invoice.</source>
            <translation>Name, logo, address, VAT ID and bank details — everything that appears on an invoice.</translation>
        </message>
        <message>
            <source>Administration</source>
            <translation>Administration</translation>
        </message>
        <message>
            <source>Manage the company, the columns and the accounts.</source>
            <translation>Manage the company, the columns and the accounts.</translation>
        </message>
        <message>
            <source>Show getting started again</source>
            <translation>Show getting started again</translation>
        </message>
        <message>
            <source>A few minutes and your business is set up.</source>
            <translation>A few minutes and your business is set up.</translation>
        </message>
        <message>
            <source>Employees</source>
            <translation>Employees</translation>
        </message>
        <message>
            <source>Names are suggested while filling rows. New names are added automatically.</source>
            <translation>Names are suggested while filling rows. New names are added automatically.</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Sign out</translation>
        </message>
        <message>
            <source>Delete my account</source>
            <translation>Delete my account</translation>
        </message>
        <message>
            <source>Delete your account for good?</source>
            <translation>Delete your account for good?</translation>
        </message>
        <message>
            <source>Your business goes with it: every site, entry, photo, quote, invoice and receipt, and your employees' logins too. This cannot be undone.</source>
            <translation>Your business goes with it: every site, entry, photo, quote, invoice and receipt, and your employees' logins too. This cannot be undone.</translation>
        </message>
        <message>
            <source>Your login is deleted and you are signed out. The hours you logged stay with the business — they are part of its site record.</source>
            <translation>Your login is deleted and you are signed out. The hours you logged stay with the business — they are part of its site record.</translation>
        </message>
        <message>
            <source>Delete for good</source>
            <translation>Delete for good</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>Shell</name>
        <message>
            <source>Settings</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>Platform</source>
            <translation>Platform</translation>
        </message>
        <message>
            <source>Manage</source>
            <translation>Manage</translation>
        </message>
        <message>
            <source>Site</source>
            <translation>Site</translation>
        </message>
        <message>
            <source>Bookkeeping</source>
            <translation>Bookkeeping</translation>
        </message>
        <message>
            <source>More</source>
            <translation>More</translation>
        </message>
        <message>
            <source>Foreman</source>
            <translation>Foreman</translation>
        </message>
        <message>
            <source>Worker</source>
            <translation>Worker</translation>
        </message>
    </context>
    <context>
        <name>SignInScreen</name>
        <message>
            <source>Enter the code</source>
            <translation>Enter the code</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Welcome back</translation>
        </message>
        <message>
            <source>We sent a 6-digit code to %1.</source>
            <translation>We sent a 6-digit code to %1.</translation>
        </message>
        <message>
            <source>Sign in with your password — or have a code mailed to you.</source>
            <translation>Sign in with your password — or have a code mailed to you.</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>We mail you a 6-digit code. No password needed.</source>
            <translation>We mail you a 6-digit code. No password needed.</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>Sign in</translation>
        </message>
        <message>
            <source>Send code</source>
            <translation>Send code</translation>
        </message>
        <message>
            <source>No account yet? Sign up</source>
            <translation>No account yet? Sign up</translation>
        </message>
    </context>
    <context>
        <name>SignUpScreen</name>
        <message>
            <source>How do we reach you?</source>
            <translation>How do we reach you?</translation>
        </message>
        <message>
            <source>What kind of business are you?</source>
            <translation>What kind of business are you?</translation>
        </message>
        <message>
            <source>How many of you are there?</source>
            <translation>How many of you are there?</translation>
        </message>
        <message>
            <source>What is your business called?</source>
            <translation>What is your business called?</translation>
        </message>
        <message>
            <source>Finally, a password</source>
            <translation>Finally, a password</translation>
        </message>
        <message>
            <source>You will sign in with this address.</source>
            <translation>You will sign in with this address.</translation>
        </message>
        <message>
            <source>So the examples and templates match your work.</source>
            <translation>So the examples and templates match your work.</translation>
        </message>
        <message>
            <source>Just for orientation — you can approve more at any time.</source>
            <translation>Just for orientation — you can approve more at any time.</translation>
        </message>
        <message>
            <source>The name goes on quotes and invoices.</source>
            <translation>The name goes on quotes and invoices.</translation>
        </message>
        <message>
            <source>At least 6 characters. Then you are in.</source>
            <translation>At least 6 characters. Then you are in.</translation>
        </message>
        <message>
            <source>Ready in two minutes</source>
            <translation>Ready in two minutes</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Step %1 of %2</translation>
        </message>
        <message>
            <source>Create account</source>
            <translation>Create account</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continue</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Company name</source>
            <translation>Company name</translation>
        </message>
        <message>
            <source>Full name</source>
            <translation>Full name</translation>
        </message>
        <message>
            <source>This is how your team sees you.</source>
            <translation>This is how your team sees you.</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>You are a worker? Your boss adds you — then sign in here with your email.</source>
            <translation>You are a worker? Your boss adds you — then sign in here with your email.</translation>
        </message>
        <message>
            <source>Already have an account? Sign in</source>
            <translation>Already have an account? Sign in</translation>
        </message>
        <message>
            <source>Enter the code</source>
            <translation>Enter the code</translation>
        </message>
        <message>
            <source>We sent a 6-digit code to %1.</source>
            <translation>We sent a 6-digit code to %1.</translation>
        </message>
    </context>
    <context>
        <name>SiteLogCard</name>
        <message>
            <source>More</source>
            <translation>More</translation>
        </message>
        <message>
            <source>Edit row</source>
            <translation>Edit row</translation>
        </message>
        <message>
            <source>Duplicate row</source>
            <translation>Duplicate row</translation>
        </message>
        <message>
            <source>Delete row</source>
            <translation>Delete row</translation>
        </message>
    </context>
    <context>
        <name>SiteLogConfirmDialog</name>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
    </context>
    <context>
        <name>SiteLogEntryDetails</name>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Edit row</source>
            <translation>Edit row</translation>
        </message>
        <message>
            <source>People &amp; working hours</source>
            <translation>People &amp; working hours</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Description of the work</source>
            <translation>Description of the work</translation>
        </message>
        <message>
            <source>Photos (as many as you like)</source>
            <translation>Photos (as many as you like)</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Print</translation>
        </message>
    </context>
    <context>
        <name>SiteLogRenameDialog</name>
        <message>
            <source>Rename site</source>
            <translation>Rename site</translation>
        </message>
        <message>
            <source>Site</source>
            <translation>Site</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
    </context>
    <context>
        <name>SiteLogScreen</name>
        <message>
            <source>Duplicate row</source>
            <translation>Duplicate row</translation>
        </message>
        <message>
            <source>Delete row</source>
            <translation>Delete row</translation>
        </message>
        <message>
            <source>Delete this row? This cannot be undone.</source>
            <translation>Delete this row? This cannot be undone.</translation>
        </message>
        <message>
            <source>Delete site</source>
            <translation>Delete site</translation>
        </message>
        <message>
            <source>Delete this site and all of its rows?</source>
            <translation>Delete this site and all of its rows?</translation>
        </message>
    </context>
    <context>
        <name>SiteLogSiteMenu</name>
        <message>
            <source>Show as cards</source>
            <translation>Show as cards</translation>
        </message>
        <message>
            <source>Show as table</source>
            <translation>Show as table</translation>
        </message>
        <message>
            <source>Rename site</source>
            <translation>Rename site</translation>
        </message>
        <message>
            <source>New column</source>
            <translation>New column</translation>
        </message>
        <message>
            <source>Delete site</source>
            <translation>Delete site</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Export hours (CSV)</source>
            <translation>Export hours (CSV)</translation>
        </message>
        <message>
            <source>Export hours (Excel)</source>
            <translation>Export hours (Excel)</translation>
        </message>
    </context>
    <context>
        <name>SiteLogState</name>
        <message>
            <source>Nothing found. Adjust the filters.</source>
            <translation>Nothing found. Adjust the filters.</translation>
        </message>
        <message>
            <source>Clear filters</source>
            <translation>Clear filters</translation>
        </message>
        <message>
            <source>New row</source>
            <translation>New row</translation>
        </message>
        <message>
            <source>No rows yet. Tap “New row”.</source>
            <translation>No rows yet. Tap “New row”.</translation>
        </message>
    </context>
    <context>
        <name>SiteLogTableHead</name>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>People &amp; working hours</source>
            <translation>People &amp; working hours</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Description of the work</source>
            <translation>Description of the work</translation>
        </message>
        <message>
            <source>Photos (as many as you like)</source>
            <translation>Photos (as many as you like)</translation>
        </message>
        <message>
            <source>Column</source>
            <translation>Column</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Delete column</source>
            <translation>Delete column</translation>
        </message>
    </context>
    <context>
        <name>SiteLogTableRow</name>
        <message>
            <source>Edit row</source>
            <translation>Edit row</translation>
        </message>
        <message>
            <source>Duplicate row</source>
            <translation>Duplicate row</translation>
        </message>
        <message>
            <source>Delete row</source>
            <translation>Delete row</translation>
        </message>
    </context>
    <context>
        <name>SiteLogTop</name>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Site menu</source>
            <translation>Site menu</translation>
        </message>
        <message>
            <source>New row</source>
            <translation>New row</translation>
        </message>
        <message>
            <source>Filters</source>
            <translation>Filters</translation>
        </message>
        <message>
            <source>Show as cards</source>
            <translation>Show as cards</translation>
        </message>
        <message>
            <source>Show as table</source>
            <translation>Show as table</translation>
        </message>
        <message>
            <source>Search …</source>
            <translation>Search …</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Print</translation>
        </message>
    </context>
    <context>
        <name>TeamPanel</name>
        <message>
            <source>My team</source>
            <translation>My team</translation>
        </message>
        <message>
            <source>Approve and manage your workers.</source>
            <translation>Approve and manage your workers.</translation>
        </message>
        <message>
            <source>No workers assigned yet.</source>
            <translation>No workers assigned yet.</translation>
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
        <message>
            <source>Quarter</source>
            <translation>Quarter</translation>
        </message>
        <message>
            <source>All</source>
            <translation>All</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>Something went wrong</translation>
        </message>
        <message>
            <source>Wrong email or password</source>
            <translation>Wrong email or password</translation>
        </message>
        <message>
            <source>This email is already registered</source>
            <translation>This email is already registered</translation>
        </message>
        <message>
            <source>This email is not registered</source>
            <translation>This email is not registered</translation>
        </message>
        <message>
            <source>That code is wrong</source>
            <translation>That code is wrong</translation>
        </message>
        <message>
            <source>That code has expired</source>
            <translation>That code has expired</translation>
        </message>
        <message>
            <source>The code cannot reach this address yet: the sending domain is not verified at Resend. Please sign in with your password.</source>
            <translation>The code cannot reach this address yet: the sending domain is not verified at Resend. Please sign in with your password.</translation>
        </message>
        <message>
            <source>The code could not be sent. Please try again later.</source>
            <translation>The code could not be sent. Please try again later.</translation>
        </message>
        <message>
            <source>You cannot change your own account</source>
            <translation>You cannot change your own account</translation>
        </message>
        <message>
            <source>No connection to the server. Check your internet and try again.</source>
            <translation>No connection to the server. Check your internet and try again.</translation>
        </message>
        <message>
            <source>This person has no email address yet.</source>
            <translation>This person has no email address yet.</translation>
        </message>
        <message>
            <source>Invitation sent</source>
            <translation>Invitation sent</translation>
        </message>
        <message>
            <source>Make foreman</source>
            <translation>Make foreman</translation>
        </message>
        <message>
            <source>Make worker</source>
            <translation>Make worker</translation>
        </message>
        <message>
            <source>Add at least one person</source>
            <translation>Add at least one person</translation>
        </message>
        <message>
            <source>Break %1min</source>
            <translation>Break %1min</translation>
        </message>
        <message>
            <source>Site</source>
            <translation>Site</translation>
        </message>
        <message numerus="yes">
            <source>%n entries</source>
            <translation>
                <numerusform>%n entry</numerusform>
                <numerusform>%n entries</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 of %2</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>Saved</translation>
        </message>
        <message>
            <source>Last worked %1</source>
            <translation>Last worked %1</translation>
        </message>
        <message numerus="yes">
            <source>%n sites</source>
            <translation>
                <numerusform>%n site</numerusform>
                <numerusform>%n sites</numerusform>
            </translation>
        </message>
        <message>
            <source>No site for this month yet. Tap “New site” to begin.</source>
            <translation>No site for this month yet. Tap “New site” to begin.</translation>
        </message>
        <message>
            <source>The admin has not opened a site for this month yet.</source>
            <translation>The admin has not opened a site for this month yet.</translation>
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
            <translation>Create “%1” as a new customer</translation>
        </message>
        <message>
            <source>Contact person</source>
            <translation>Contact person</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Phone</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Address</translation>
        </message>
        <message>
            <source>VAT ID</source>
            <translation>VAT ID</translation>
        </message>
        <message>
            <source>Customer number</source>
            <translation>Customer number</translation>
        </message>
        <message>
            <source>Nothing found. Adjust the filters.</source>
            <translation>Nothing found. Adjust the filters.</translation>
        </message>
        <message>
            <source>No customers yet.</source>
            <translation>No customers yet.</translation>
        </message>
        <message>
            <source>No invoice this month yet.</source>
            <translation>No invoice this month yet.</translation>
        </message>
        <message>
            <source>This customer has no email address.</source>
            <translation>This customer has no email address.</translation>
        </message>
        <message>
            <source>Invoice %1</source>
            <translation>Invoice %1</translation>
        </message>
        <message>
            <source>Hello,

please find invoice %1 attached. Thank you for your business.</source>
            <translation>Hello,

please find invoice %1 attached. Thank you for your business.</translation>
        </message>
        <message>
            <source>Invoice sent</source>
            <translation>Invoice sent</translation>
        </message>
        <message>
            <source> · Copy to %1</source>
            <translation> · Copy to %1</translation>
        </message>
        <message>
            <source>Saved as %1</source>
            <translation>Saved as %1</translation>
        </message>
        <message>
            <source>Quote %1</source>
            <translation>Quote %1</translation>
        </message>
        <message>
            <source>Hello,

please find our quote %1 attached. We are happy to answer any questions.</source>
            <translation>Hello,

please find our quote %1 attached. We are happy to answer any questions.</translation>
        </message>
        <message>
            <source>Quote sent</source>
            <translation>Quote sent</translation>
        </message>
        <message>
            <source>Give at least one position a title.</source>
            <translation>Give at least one position a title.</translation>
        </message>
        <message numerus="yes">
            <source>%n quotes</source>
            <translation>
                <numerusform>%n quote</numerusform>
                <numerusform>%n quotes</numerusform>
            </translation>
        </message>
        <message>
            <source>No quote for this month yet.</source>
            <translation>No quote for this month yet.</translation>
        </message>
        <message>
            <source>Hours report</source>
            <translation>Hours report</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Day</translation>
        </message>
        <message>
            <source>Hours</source>
            <translation>Hours</translation>
        </message>
        <message>
            <source>Description of the work</source>
            <translation>Description of the work</translation>
        </message>
        <message>
            <source>Total: %1   ·   %2 Days</source>
            <translation>Total: %1   ·   %2 Days</translation>
        </message>
        <message>
            <source>Printed on </source>
            <translation>Printed on </translation>
        </message>
        <message>
            <source>Work log</source>
            <translation>Work log</translation>
        </message>
        <message>
            <source>People &amp; working hours</source>
            <translation>People &amp; working hours</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Total: %1</source>
            <translation>Total: %1</translation>
        </message>
        <message>
            <source>Choose dates</source>
            <translation>Choose dates</translation>
        </message>
        <message numerus="yes">
            <source>%n Days</source>
            <translation>
                <numerusform>%n Day</numerusform>
                <numerusform>%n Days</numerusform>
            </translation>
        </message>
        <message>
            <source>Average per day: %1</source>
            <translation>Average per day: %1</translation>
        </message>
        <message>
            <source>Break: %1</source>
            <translation>Break: %1</translation>
        </message>
        <message>
            <source>Admin</source>
            <translation>Admin</translation>
        </message>
        <message>
            <source>Foreman</source>
            <translation>Foreman</translation>
        </message>
        <message>
            <source>Worker</source>
            <translation>Worker</translation>
        </message>
        <message>
            <source>With </source>
            <translation>With </translation>
        </message>
        <message>
            <source>Code for %1: %2</source>
            <translation>Code for %1: %2</translation>
        </message>
        <message>
            <source>Painting</source>
            <translation>Painting</translation>
        </message>
        <message>
            <source>Construction</source>
            <translation>Construction</translation>
        </message>
        <message>
            <source>Electrical</source>
            <translation>Electrical</translation>
        </message>
        <message>
            <source>Plumbing</source>
            <translation>Plumbing</translation>
        </message>
        <message>
            <source>Carpentry</source>
            <translation>Carpentry</translation>
        </message>
        <message>
            <source>Another trade</source>
            <translation>Another trade</translation>
        </message>
        <message>
            <source>Just me</source>
            <translation>Just me</translation>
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
            <translation>More than 15</translation>
        </message>
        <message>
            <source>This is not an IBAN</source>
            <translation>This is not an IBAN</translation>
        </message>
        <message>
            <source>The IBAN's check digits do not match — is there a typo?</source>
            <translation>The IBAN's check digits do not match — is there a typo?</translation>
        </message>
        <message>
            <source>A BIC has 8 or 11 characters</source>
            <translation>A BIC has 8 or 11 characters</translation>
        </message>
        <message>
            <source>Country letters and number, for example DE123456789</source>
            <translation>Country letters and number, for example DE123456789</translation>
        </message>
        <message>
            <source>Check the marked fields</source>
            <translation>Check the marked fields</translation>
        </message>
        <message>
            <source>No site</source>
            <translation>No site</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Supplier</source>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>Gross amount</source>
            <translation>Gross amount</translation>
        </message>
        <message>
            <source>VAT rate %</source>
            <translation>VAT rate %</translation>
        </message>
        <message>
            <source>VAT</source>
            <translation>VAT</translation>
        </message>
        <message>
            <source>Net amount</source>
            <translation>Net amount</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Expense</source>
            <translation>Expense</translation>
        </message>
        <message>
            <source>Income</source>
            <translation>Income</translation>
        </message>
        <message>
            <source>VAT %1 · net %2</source>
            <translation>VAT %1 · net %2</translation>
        </message>
        <message>
            <source>Receipts</source>
            <translation>Receipts</translation>
        </message>
        <message>
            <source>No receipt</source>
            <translation>No receipt</translation>
        </message>
        <message numerus="yes">
            <source>%n receipts</source>
            <translation>
                <numerusform>%n receipt</numerusform>
                <numerusform>%n receipts</numerusform>
            </translation>
        </message>
        <message>
            <source>VAT in expenses %1 · in income %2</source>
            <translation>VAT in expenses %1 · in income %2</translation>
        </message>
        <message>
            <source>No receipt this month yet.</source>
            <translation>No receipt this month yet.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>End</source>
            <translation>End</translation>
        </message>
        <message>
            <source>Break (min)</source>
            <translation>Break (min)</translation>
        </message>
        <message>
            <source>Worked hours</source>
            <translation>Worked hours</translation>
        </message>
        <message>
            <source>Not a number, e.g. 3.5 or 3,5</source>
            <translation>Not a number, e.g. 3.5 or 3,5</translation>
        </message>
        <message>
            <source>A side cannot be negative</source>
            <translation>A side cannot be negative</translation>
        </message>
        <message>
            <source>At most 10000 m</source>
            <translation>At most 10000 m</translation>
        </message>
        <message>
            <source>Total: %1 m²</source>
            <translation>Total: %1 m²</translation>
        </message>
        <message>
            <source>Length (m)</source>
            <translation>Length (m)</translation>
        </message>
        <message>
            <source>Width (m)</source>
            <translation>Width (m)</translation>
        </message>
        <message>
            <source>Height (m)</source>
            <translation>Height (m)</translation>
        </message>
        <message numerus="yes">
            <source>%n calculations</source>
            <translation>
                <numerusform>%n calculation</numerusform>
                <numerusform>%n calculations</numerusform>
            </translation>
        </message>
        <message>
            <source>New calculation</source>
            <translation>New calculation</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Area</translation>
        </message>
        <message numerus="yes">
            <source>%n approvals pending</source>
            <translation>
                <numerusform>%n approval pending</numerusform>
                <numerusform>%n approvals pending</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n open requests</source>
            <translation>
                <numerusform>%n open request</numerusform>
                <numerusform>%n open requests</numerusform>
            </translation>
        </message>
        <message>
            <source>Entries</source>
            <translation>Entries</translation>
        </message>
        <message>
            <source>Sites</source>
            <translation>Sites</translation>
        </message>
        <message>
            <source>My team</source>
            <translation>My team</translation>
        </message>
        <message>
            <source>Request access</source>
            <translation>Request access</translation>
        </message>
        <message>
            <source>Company profile and logo</source>
            <translation>Company profile and logo</translation>
        </message>
        <message>
            <source>Address, VAT ID and logo appear on every invoice.</source>
            <translation>Address, VAT ID and logo appear on every invoice.</translation>
        </message>
        <message>
            <source>Approve workers</source>
            <translation>Approve workers</translation>
        </message>
        <message>
            <source>You add your people — they never sign up themselves.</source>
            <translation>You add your people — they never sign up themselves.</translation>
        </message>
        <message>
            <source>Open a site</source>
            <translation>Open a site</translation>
        </message>
        <message>
            <source>Every site collects hours, photos and areas.</source>
            <translation>Every site collects hours, photos and areas.</translation>
        </message>
        <message>
            <source>Record hours</source>
            <translation>Record hours</translation>
        </message>
        <message>
            <source>Who was where today, and for how long?</source>
            <translation>Who was where today, and for how long?</translation>
        </message>
        <message>
            <source>Add your first customer</source>
            <translation>Add your first customer</translation>
        </message>
        <message>
            <source>Customers tie quotes, invoices and sites together.</source>
            <translation>Customers tie quotes, invoices and sites together.</translation>
        </message>
        <message>
            <source>Write your first invoice</source>
            <translation>Write your first invoice</translation>
        </message>
        <message>
            <source>Recorded hours turn into a finished invoice.</source>
            <translation>Recorded hours turn into a finished invoice.</translation>
        </message>
        <message>
            <source>Hello, %1</source>
            <translation>Hello, %1</translation>
        </message>
        <message>
            <source>Quotes</source>
            <translation>Quotes</translation>
        </message>
        <message>
            <source>m² calculator</source>
            <translation>m² calculator</translation>
        </message>
        <message numerus="yes">
            <source>%n people</source>
            <translation>
                <numerusform>%n person</numerusform>
                <numerusform>%n people</numerusform>
            </translation>
        </message>
        <message>
            <source>Last %1</source>
            <translation>Last %1</translation>
        </message>
        <message>
            <source>Report schedule saved.</source>
            <translation>Report schedule saved.</translation>
        </message>
        <message>
            <source>The account could not be deleted.</source>
            <translation>The account could not be deleted.</translation>
        </message>
        <message>
            <source>Only an invoice that has left the company is cancelled, and a cancellation invoice is not cancelled again.</source>
            <translation>Only an invoice that has left the company is cancelled, and a cancellation invoice is not cancelled again.</translation>
        </message>
        <message>
            <source>Invoice %1 has left the company and can no longer be changed. Cancel it and write a new one.</source>
            <translation>Invoice %1 has left the company and can no longer be changed. Cancel it and write a new one.</translation>
        </message>
        <message>
            <source>Left the company on %1 and is kept as it left: only its status changes. A correction is a cancellation and a new invoice.</source>
            <translation>Left the company on %1 and is kept as it left: only its status changes. A correction is a cancellation and a new invoice.</translation>
        </message>
        <message>
            <source>This company already has its owner. Ask the owner or a foreman to add your account.</source>
            <translation>This company already has its owner. Ask the owner or a foreman to add your account.</translation>
        </message>
        <message>
            <source>An invoice without a number cannot be issued.</source>
            <translation>An invoice without a number cannot be issued.</translation>
        </message>
        <message>
            <source>Invoice %1 issued</source>
            <translation>Invoice %1 issued</translation>
        </message>
        <message>
            <source>Worked (min)</source>
            <translation>Worked (min)</translation>
        </message>
    </context>
    <context>
        <name>TimePickerDialog</name>
        <message>
            <source>Time</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>Enter a time such as 07:30</source>
            <translation>Enter a time such as 07:30</translation>
        </message>
        <message>
            <source>Hour</source>
            <translation>Hour</translation>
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
            <translation>Discard changes?</translation>
        </message>
        <message>
            <source>Your changes have not been saved and will be lost.</source>
            <translation>Your changes have not been saved and will be lost.</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Discard</translation>
        </message>
        <message>
            <source>Keep editing</source>
            <translation>Keep editing</translation>
        </message>
    </context>
    <context>
        <name>WizardScaffold</name>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
    </context>
    <context>
        <name>WorkerHub</name>
        <message>
            <source>My month</source>
            <translation>My month</translation>
        </message>
        <message>
            <source>Recently recorded</source>
            <translation>Recently recorded</translation>
        </message>
        <message>
            <source>Latest quotes</source>
            <translation>Latest quotes</translation>
        </message>
        <message>
            <source>Latest m²</source>
            <translation>Latest m²</translation>
        </message>
    </context>
    <context>
        <name>WorkerNameField</name>
        <message>
            <source>Person's name</source>
            <translation>Person's name</translation>
        </message>
    </context>
</TS>