-- Invoices as e-invoices: a company can choose to send its invoices as Factur-X / ZUGFeRD
-- (PDF/A-3 with the EN 16931 XML inside). A profile field like the others.
alter table public.companies add column if not exists e_invoicing boolean not null default false;
grant update (e_invoicing) on public.companies to authenticated;
