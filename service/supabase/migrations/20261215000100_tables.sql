-- Ostrelo: tables, relations and indexes of the hosted service.
--
-- Every statement here may run again on a database that already has it: tables and indexes
-- are created only when missing, constraints are added only when missing. A second run
-- changes nothing.
--
-- Ids are made by the client (random version-4 UUIDs). Every company-bound table carries
-- company_id; relations between company-bound rows are composite keys (company_id, <id>),
-- so a row can only ever point at rows of its own company, and deleting a company removes
-- everything it owns.

create schema if not exists private;
revoke all on schema private from public;

-- ---------------------------------------------------------------------------------------
-- Companies and accounts
-- ---------------------------------------------------------------------------------------

create table if not exists public.companies (
  id uuid primary key default gen_random_uuid(),
  name text not null default '',
  street text,
  postal_code text,
  city text,
  country text,
  email text,
  phone text,
  website text,
  vat_id text,
  tax_number text,
  iban text,
  bic text,
  bank_name text,
  invoice_footer text,
  invoice_prefix text,
  is_small_business boolean not null default false,
  setup_done boolean not null default false,
  send_document_copy boolean not null default true,
  document_copy_email text,
  industry text,
  team_size text,
  accent_color text,
  logo_path text,
  notification_email text,
  notifications_enabled boolean not null default true,
  owner_id uuid references auth.users (id) on delete set null,
  is_active boolean not null default true,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now()
);

create table if not exists public.profiles (
  id uuid primary key references auth.users (id) on delete cascade,
  company_id uuid references public.companies (id) on delete set null,
  full_name text not null default '',
  email text not null default '',
  role text not null default 'worker' constraint profiles_role_check
    check (role in ('admin', 'foreman', 'worker')),
  status text not null default 'pending' constraint profiles_status_check
    check (status in ('pending', 'active', 'blocked')),
  foreman_id uuid,
  is_platform boolean not null default false,
  is_active boolean not null default true,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  constraint profiles_company_id_id_key unique (company_id, id),
  constraint profiles_foreman_id_fkey foreign key (company_id, foreman_id)
    references public.profiles (company_id, id) on delete set null (foreman_id),
  constraint profiles_not_own_foreman check (foreman_id is distinct from id)
);

create table if not exists public.report_schedules (
  company_id uuid primary key references public.companies (id) on delete cascade,
  enabled boolean not null default false,
  send_day integer not null default 1 constraint report_schedules_send_day_check
    check (send_day between 1 and 28),
  send_hour integer not null default 8 constraint report_schedules_send_hour_check
    check (send_hour between 0 and 23),
  recipient text,
  language text,
  weekly_enabled boolean not null default false,
  weekly_day integer default 1 constraint report_schedules_weekly_day_check
    check (weekly_day between 1 and 7),
  to_foremen boolean not null default false,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now()
);

-- Which company a platform operator is looking into (one row per operator while he does).
create table if not exists private.admin_company_views (
  user_id uuid primary key references auth.users (id) on delete cascade,
  company_id uuid not null references public.companies (id) on delete cascade,
  started_at timestamptz not null default now()
);

-- ---------------------------------------------------------------------------------------
-- Site log
-- ---------------------------------------------------------------------------------------

create table if not exists public.sites (
  id uuid primary key,
  company_id uuid not null references public.companies (id) on delete cascade,
  name text not null,
  year integer not null,
  month integer not null constraint sites_month_check check (month between 1 and 12),
  created_by uuid references auth.users (id) on delete set null,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  constraint sites_company_id_id_key unique (company_id, id)
);

create table if not exists public.employees (
  id uuid primary key,
  company_id uuid not null references public.companies (id) on delete cascade,
  full_name text not null,
  email text,
  is_active boolean not null default true,
  user_id uuid references auth.users (id) on delete set null,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  constraint employees_company_id_id_key unique (company_id, id)
);

create table if not exists public.entries (
  id uuid primary key,
  company_id uuid not null references public.companies (id) on delete cascade,
  site_id uuid not null,
  work_date date not null,
  description text,
  custom_values jsonb,
  created_by uuid references auth.users (id) on delete set null,
  created_by_name text,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  constraint entries_company_id_id_key unique (company_id, id),
  constraint entries_site_id_fkey foreign key (company_id, site_id)
    references public.sites (company_id, id) on delete cascade
);

create table if not exists public.entry_shifts (
  id uuid primary key,
  company_id uuid not null references public.companies (id) on delete cascade,
  entry_id uuid not null,
  employee_id uuid,
  worker_name text not null default '',
  start_minutes integer not null default 0,
  end_minutes integer not null default 0,
  break_minutes integer not null default 0,
  note text,
  position integer not null default 0,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  constraint entry_shifts_entry_id_fkey foreign key (company_id, entry_id)
    references public.entries (company_id, id) on delete cascade,
  constraint entry_shifts_employee_id_fkey foreign key (company_id, employee_id)
    references public.employees (company_id, id) on delete set null (employee_id)
);

create table if not exists public.entry_photos (
  id uuid primary key,
  company_id uuid not null references public.companies (id) on delete cascade,
  entry_id uuid not null,
  storage_path text not null,
  captured_at timestamptz,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  constraint entry_photos_entry_id_fkey foreign key (company_id, entry_id)
    references public.entries (company_id, id) on delete cascade
);

create table if not exists public.custom_columns (
  id uuid primary key,
  company_id uuid not null references public.companies (id) on delete cascade,
  label text not null,
  type text not null default 'text' constraint custom_columns_type_check
    check (type in ('text', 'number')),
  sort_index integer not null default 0,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now()
);

-- ---------------------------------------------------------------------------------------
-- Customers, offers, invoices
-- ---------------------------------------------------------------------------------------

create table if not exists public.customers (
  id uuid primary key,
  company_id uuid not null references public.companies (id) on delete cascade,
  kind text not null default 'organisation' constraint customers_kind_check
    check (kind in ('organisation', 'person')),
  customer_number text,
  contact_person text,
  salutation text,
  first_name text,
  last_name text,
  company_name text,
  email text,
  phone text,
  street text,
  postal_code text,
  city text,
  country text,
  vat_id text,
  note text,
  display_name text not null default '',
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  constraint customers_company_id_id_key unique (company_id, id)
);

create table if not exists public.offers (
  id uuid primary key,
  company_id uuid not null references public.companies (id) on delete cascade,
  year integer not null,
  month integer not null constraint offers_month_check check (month between 1 and 12),
  offer_date date,
  number text,
  title text,
  price numeric not null default 0,
  created_by_name text,
  customer_id uuid,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  constraint offers_company_id_id_key unique (company_id, id),
  constraint offers_customer_id_fkey foreign key (company_id, customer_id)
    references public.customers (company_id, id) on delete set null (customer_id)
);

create table if not exists public.offer_positions (
  id uuid primary key,
  company_id uuid not null references public.companies (id) on delete cascade,
  offer_id uuid not null,
  title text not null default '',
  description text,
  position integer not null default 0,
  quantity numeric not null default 1,
  unit text not null default 'Stk',
  unit_price numeric not null default 0,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  constraint offer_positions_offer_id_fkey foreign key (company_id, offer_id)
    references public.offers (company_id, id) on delete cascade
);

create table if not exists public.offer_photos (
  id uuid primary key,
  company_id uuid not null references public.companies (id) on delete cascade,
  offer_id uuid not null,
  storage_path text not null,
  captured_at timestamptz,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  constraint offer_photos_offer_id_fkey foreign key (company_id, offer_id)
    references public.offers (company_id, id) on delete cascade
);

create table if not exists public.invoices (
  id uuid primary key,
  company_id uuid not null references public.companies (id) on delete cascade,
  number text not null default '',
  customer_id uuid,
  status text not null default 'draft' constraint invoices_status_check
    check (status in ('draft', 'sent', 'paid', 'cancelled')),
  invoice_date date not null,
  due_date date,
  year integer,
  month integer,
  is_small_business boolean not null default false,
  header_text text,
  footer_text text,
  note text,
  created_by_name text,
  reference text,
  service_from date,
  service_to date,
  payment_days integer not null default 14,
  discount_percent numeric not null default 0,
  paid_at date,
  design jsonb,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  constraint invoices_company_id_id_key unique (company_id, id),
  constraint invoices_customer_id_fkey foreign key (company_id, customer_id)
    references public.customers (company_id, id) on delete set null (customer_id)
);

create table if not exists public.invoice_positions (
  id uuid primary key,
  company_id uuid not null references public.companies (id) on delete cascade,
  invoice_id uuid not null,
  position integer not null default 0,
  description text not null default '',
  quantity numeric not null default 1,
  unit text not null default 'Stk',
  unit_price numeric not null default 0,
  vat_rate numeric not null default 20,
  discount_percent numeric not null default 0,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  constraint invoice_positions_invoice_id_fkey foreign key (company_id, invoice_id)
    references public.invoices (company_id, id) on delete cascade
);

create table if not exists public.materials (
  id uuid primary key default gen_random_uuid(),
  company_id uuid not null references public.companies (id) on delete cascade,
  name text not null,
  unit text not null default 'Stk',
  unit_price numeric not null default 0,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now()
);

-- ---------------------------------------------------------------------------------------
-- Measure sheets, receipts, appointments
-- ---------------------------------------------------------------------------------------

create table if not exists public.measure_sheets (
  id uuid primary key,
  company_id uuid not null references public.companies (id) on delete cascade,
  year integer not null,
  month integer not null constraint measure_sheets_month_check check (month between 1 and 12),
  name text,
  description text,
  created_by_name text,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  constraint measure_sheets_company_id_id_key unique (company_id, id)
);

create table if not exists public.measure_items (
  id uuid primary key,
  company_id uuid not null references public.companies (id) on delete cascade,
  sheet_id uuid not null,
  label text,
  length_m numeric not null default 0,
  height_m numeric not null default 0,
  first_dim text not null default 'length',
  second_dim text not null default 'height',
  position integer not null default 0,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  constraint measure_items_sheet_id_fkey foreign key (company_id, sheet_id)
    references public.measure_sheets (company_id, id) on delete cascade
);

create table if not exists public.measure_photos (
  id uuid primary key,
  company_id uuid not null references public.companies (id) on delete cascade,
  sheet_id uuid not null,
  storage_path text not null,
  caption text,
  captured_at timestamptz,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  constraint measure_photos_company_id_id_key unique (company_id, id),
  constraint measure_photos_sheet_id_fkey foreign key (company_id, sheet_id)
    references public.measure_sheets (company_id, id) on delete cascade
);

create table if not exists public.measure_lines (
  id uuid primary key,
  company_id uuid not null references public.companies (id) on delete cascade,
  photo_id uuid not null,
  x1 double precision not null,
  y1 double precision not null,
  x2 double precision not null,
  y2 double precision not null,
  label text,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  constraint measure_lines_photo_id_fkey foreign key (company_id, photo_id)
    references public.measure_photos (company_id, id) on delete cascade
);

create table if not exists public.receipts (
  id uuid primary key,
  company_id uuid not null references public.companies (id) on delete cascade,
  kind text not null default 'expense' constraint receipts_kind_check
    check (kind in ('expense', 'income')),
  title text,
  supplier text,
  receipt_date date not null,
  year integer,
  month integer,
  gross numeric not null default 0,
  vat_rate numeric not null default 20,
  note text,
  created_by_name text,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  constraint receipts_company_id_id_key unique (company_id, id)
);

create table if not exists public.receipt_photos (
  id uuid primary key,
  company_id uuid not null references public.companies (id) on delete cascade,
  receipt_id uuid not null,
  storage_path text not null,
  captured_at timestamptz,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  constraint receipt_photos_receipt_id_fkey foreign key (company_id, receipt_id)
    references public.receipts (company_id, id) on delete cascade
);

create table if not exists public.appointments (
  id uuid primary key,
  company_id uuid not null references public.companies (id) on delete cascade,
  day date not null,
  time_of_day text,
  title text not null default '',
  note text,
  site_id uuid,
  customer_id uuid,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  constraint appointments_site_id_fkey foreign key (company_id, site_id)
    references public.sites (company_id, id) on delete set null (site_id),
  constraint appointments_customer_id_fkey foreign key (company_id, customer_id)
    references public.customers (company_id, id) on delete set null (customer_id)
);

-- ---------------------------------------------------------------------------------------
-- Indexes: the company scope of every policy, then the filters and orders the client sends
-- ---------------------------------------------------------------------------------------

create index if not exists companies_owner_id_idx on public.companies (owner_id);
create index if not exists profiles_company_full_name_idx
  on public.profiles (company_id, full_name desc nulls last);
create index if not exists profiles_foreman_id_idx on public.profiles (company_id, foreman_id);
create index if not exists profiles_email_idx on public.profiles (lower(email));
create index if not exists admin_company_views_company_idx
  on private.admin_company_views (company_id);

create index if not exists sites_company_name_idx on public.sites (company_id, name desc nulls last);
create index if not exists sites_company_month_idx on public.sites (company_id, year, month);
create index if not exists sites_created_by_idx on public.sites (created_by);

create index if not exists employees_company_full_name_idx
  on public.employees (company_id, full_name desc nulls last);
create index if not exists employees_company_email_idx on public.employees (company_id, email);
create index if not exists employees_user_id_idx on public.employees (user_id);

create index if not exists entries_company_work_date_idx
  on public.entries (company_id, work_date desc nulls last);
create index if not exists entries_site_work_date_idx
  on public.entries (company_id, site_id, work_date desc nulls last);
create index if not exists entries_created_by_idx on public.entries (created_by);

create index if not exists entry_shifts_entry_idx on public.entry_shifts (company_id, entry_id, position);
create index if not exists entry_shifts_employee_idx on public.entry_shifts (company_id, employee_id);
create index if not exists entry_photos_entry_idx on public.entry_photos (company_id, entry_id);

create index if not exists custom_columns_company_sort_idx
  on public.custom_columns (company_id, sort_index);

create index if not exists customers_company_display_name_idx
  on public.customers (company_id, display_name desc nulls last);

create index if not exists offers_company_offer_date_idx
  on public.offers (company_id, offer_date desc nulls last);
create index if not exists offers_company_month_idx on public.offers (company_id, year, month);
create index if not exists offers_customer_idx on public.offers (company_id, customer_id);
create index if not exists offer_positions_offer_idx
  on public.offer_positions (company_id, offer_id, position);
create index if not exists offer_photos_offer_idx on public.offer_photos (company_id, offer_id);

create index if not exists invoices_company_invoice_date_idx
  on public.invoices (company_id, invoice_date desc nulls last);
create index if not exists invoices_customer_idx on public.invoices (company_id, customer_id);
create index if not exists invoice_positions_invoice_idx
  on public.invoice_positions (company_id, invoice_id, position);

create index if not exists materials_company_name_idx
  on public.materials (company_id, name desc nulls last);
create index if not exists materials_company_lower_name_idx
  on public.materials (company_id, lower(name));

create index if not exists measure_sheets_company_name_idx
  on public.measure_sheets (company_id, name desc nulls last);
create index if not exists measure_sheets_company_month_idx
  on public.measure_sheets (company_id, year, month);
create index if not exists measure_items_sheet_idx
  on public.measure_items (company_id, sheet_id, position);
create index if not exists measure_photos_sheet_idx on public.measure_photos (company_id, sheet_id);
create index if not exists measure_lines_photo_idx on public.measure_lines (company_id, photo_id);

create index if not exists receipts_company_receipt_date_idx
  on public.receipts (company_id, receipt_date desc nulls last);
create index if not exists receipt_photos_receipt_idx
  on public.receipt_photos (company_id, receipt_id);

create index if not exists appointments_company_day_idx
  on public.appointments (company_id, day desc nulls last);
create index if not exists appointments_site_idx on public.appointments (company_id, site_id);
create index if not exists appointments_customer_idx on public.appointments (company_id, customer_id);
