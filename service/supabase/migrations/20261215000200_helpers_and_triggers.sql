-- Ostrelo: who is calling, and the triggers that keep rows consistent.
--
-- The helpers read the caller's profile with the owner's rights (security definer), so that
-- the policies that call them do not run into the policies of profiles themselves. Every
-- security definer function has an empty search_path and names every object by schema.
-- Functions are replaced and triggers re-created on every run; a second run changes nothing.

-- ---------------------------------------------------------------------------------------
-- The caller
-- ---------------------------------------------------------------------------------------

-- The signed-in caller's profile joined with his company; no row without a session.
create or replace function private.caller()
returns table (
  user_id uuid,
  home_company_id uuid,
  role text,
  status text,
  is_platform boolean,
  profile_active boolean,
  company_active boolean,
  is_owner boolean,
  viewing_company_id uuid
)
language sql
stable
security definer
set search_path = ''
as $$
  select p.id,
         p.company_id,
         p.role,
         p.status,
         p.is_platform,
         p.is_active,
         coalesce(c.is_active, false),
         c.owner_id is not distinct from p.id and c.id is not null,
         v.company_id
  from public.profiles p
  left join public.companies c on c.id = p.company_id
  left join private.admin_company_views v on v.user_id = p.id and p.is_platform
  where p.id = auth.uid()
$$;

-- A platform operator whose account is in order.
create or replace function private.is_platform_operator()
returns boolean
language sql
stable
security definer
set search_path = ''
as $$
  select coalesce((select c.is_platform and c.profile_active and c.status = 'active'
                   from private.caller() c), false)
$$;

-- The company whose rows the caller sees and writes: a platform operator's viewed company
-- (else his own); an active member's company while member and company are active; nobody
-- else has one (pending, blocked or switched-off members, members of a deactivated company).
create or replace function private.my_company_id()
returns uuid
language sql
stable
security definer
set search_path = ''
as $$
  select case
           when c.is_platform and c.profile_active and c.status = 'active'
             then coalesce(c.viewing_company_id, c.home_company_id)
           when c.profile_active and c.status = 'active' and c.company_active
             then c.home_company_id
         end
  from private.caller() c
$$;

-- Administrators, foremen, the company owner and a platform operator may run the team,
-- the sites, the columns and everybody's entries.
create or replace function private.can_manage_team()
returns boolean
language sql
stable
security definer
set search_path = ''
as $$
  select coalesce((
    select private.my_company_id() is not null
           and (c.is_platform or c.role in ('admin', 'foreman') or c.is_owner)
    from private.caller() c), false)
$$;

-- Administrators, the company owner and a platform operator may change roles, the company
-- profile and the report schedule.
create or replace function private.can_manage_roles()
returns boolean
language sql
stable
security definer
set search_path = ''
as $$
  select coalesce((
    select private.my_company_id() is not null
           and (c.is_platform or c.role = 'admin' or c.is_owner)
    from private.caller() c), false)
$$;

-- Refuses the call unless the caller is a platform operator.
create or replace function private.require_platform_operator()
returns void
language plpgsql
stable
security definer
set search_path = ''
as $$
begin
  if not private.is_platform_operator() then
    raise exception 'only a platform operator may do this' using errcode = '42501';
  end if;
end;
$$;

-- Worked minutes of one shift: past midnight when the end is not after the start, the break
-- taken off, never below zero.
create or replace function private.shift_minutes(start_minutes integer, end_minutes integer,
                                                 break_minutes integer)
returns integer
language sql
immutable
set search_path = ''
as $$
  select greatest(
    case when end_minutes > start_minutes then end_minutes - start_minutes
         else end_minutes + 1440 - start_minutes end
    - coalesce(break_minutes, 0), 0)
$$;

-- The gross total of an invoice, rounded to cents the way the application prints it.
create or replace function private.invoice_gross(target uuid)
returns numeric
language sql
stable
security definer
set search_path = ''
as $$
  with lines as (
    select p.position, p.vat_rate,
           round(round(p.quantity * p.unit_price, 2)
                 - round(round(p.quantity * p.unit_price, 2) * p.discount_percent / 100, 2), 2)
             as net
    from public.invoice_positions p
    where p.invoice_id = target
  ), head as (
    select i.is_small_business, i.discount_percent,
           round(coalesce((select sum(net) from lines), 0), 2) as subtotal
    from public.invoices i
    where i.id = target
  ), sums as (
    select h.is_small_business, h.subtotal,
           round(h.subtotal * h.discount_percent / 100, 2) as discount
    from head h
  )
  select round(round(s.subtotal - s.discount, 2)
               + case when s.is_small_business or s.subtotal = 0 then 0
                      else round(coalesce((select sum((l.net - s.discount * l.net / s.subtotal)
                                                      * l.vat_rate / 100)
                                           from lines l), 0), 2) end, 2)
  from sums s
$$;

-- ---------------------------------------------------------------------------------------
-- Trigger functions
-- ---------------------------------------------------------------------------------------

-- A new company-bound row belongs to the caller's company (the client never sends it).
create or replace function private.fill_company_id()
returns trigger
language plpgsql
set search_path = ''
as $$
begin
  if new.company_id is null then
    new.company_id := private.my_company_id();
  end if;
  return new;
end;
$$;

-- The author of a row is the signed-in caller when the client sends none, and stays the
-- author when someone else saves the row later.
create or replace function private.keep_author()
returns trigger
language plpgsql
set search_path = ''
as $$
begin
  if tg_op = 'INSERT' then
    if new.created_by is null then
      new.created_by := auth.uid();
    end if;
  else
    new.created_by := old.created_by;
  end if;
  return new;
end;
$$;

create or replace function private.touch_updated_at()
returns trigger
language plpgsql
set search_path = ''
as $$
begin
  new.updated_at := now();
  if tg_op = 'UPDATE' then
    new.created_at := old.created_at;
  end if;
  return new;
end;
$$;

-- customers.display_name: the company name of an organisation, else the person's name.
create or replace function private.customer_display_name()
returns trigger
language plpgsql
set search_path = ''
as $$
begin
  new.display_name :=
    case
      when new.kind is distinct from 'person' and btrim(coalesce(new.company_name, '')) <> ''
        then btrim(new.company_name)
      else btrim(btrim(coalesce(new.first_name, '')) || ' ' || btrim(coalesce(new.last_name, '')))
    end;
  return new;
end;
$$;

-- year and month of a dated row follow its date. Invoices and receipts always take them
-- from their date; offers send their own month and take the date's only when they send none.
create or replace function private.fill_year_month()
returns trigger
language plpgsql
set search_path = ''
as $$
declare
  dated date;
begin
  if tg_table_name = 'invoices' then
    dated := new.invoice_date;
  elsif tg_table_name = 'receipts' then
    dated := new.receipt_date;
  elsif tg_table_name = 'offers' then
    dated := new.offer_date;
    if new.year is not null and new.month is not null then
      return new;
    end if;
  end if;
  if dated is not null then
    new.year := extract(year from dated)::integer;
    new.month := extract(month from dated)::integer;
  end if;
  return new;
end;
$$;

-- E-mail addresses are kept trimmed and in lower case.
create or replace function private.normalise_email()
returns trigger
language plpgsql
set search_path = ''
as $$
begin
  if new.email is not null then
    new.email := lower(btrim(new.email));
  end if;
  return new;
end;
$$;

-- ---------------------------------------------------------------------------------------
-- Triggers
-- ---------------------------------------------------------------------------------------

do $$
declare
  t text;
begin
  foreach t in array array[
    'sites', 'entries', 'entry_shifts', 'entry_photos', 'custom_columns', 'employees',
    'customers', 'offers', 'offer_positions', 'offer_photos', 'invoices', 'invoice_positions',
    'materials', 'measure_sheets', 'measure_items', 'measure_photos', 'measure_lines',
    'receipts', 'receipt_photos', 'appointments', 'report_schedules'
  ] loop
    execute format('create or replace trigger fill_company_id before insert on public.%I '
                   'for each row execute function private.fill_company_id()', t);
  end loop;

  foreach t in array array[
    'companies', 'profiles', 'sites', 'entries', 'entry_shifts', 'entry_photos',
    'custom_columns', 'employees', 'customers', 'offers', 'offer_positions', 'offer_photos',
    'invoices', 'invoice_positions', 'materials', 'measure_sheets', 'measure_items',
    'measure_photos', 'measure_lines', 'receipts', 'receipt_photos', 'appointments',
    'report_schedules'
  ] loop
    execute format('create or replace trigger touch_updated_at before insert or update '
                   'on public.%I for each row execute function private.touch_updated_at()', t);
  end loop;

  foreach t in array array['sites', 'entries'] loop
    execute format('create or replace trigger keep_author before insert or update '
                   'on public.%I for each row execute function private.keep_author()', t);
  end loop;

  foreach t in array array['invoices', 'receipts', 'offers'] loop
    execute format('create or replace trigger fill_year_month before insert or update '
                   'on public.%I for each row execute function private.fill_year_month()', t);
  end loop;

  foreach t in array array['profiles', 'employees'] loop
    execute format('create or replace trigger normalise_email before insert or update of email '
                   'on public.%I for each row execute function private.normalise_email()', t);
  end loop;
end;
$$;

create or replace trigger customer_display_name
  before insert or update on public.customers
  for each row execute function private.customer_display_name();
