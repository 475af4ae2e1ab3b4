-- Ostrelo: who may read and write what.
--
-- The hosted service grants every table of schema public to anon and authenticated by
-- default; row-level security is what keeps companies apart. Here anon loses every right,
-- authenticated keeps what the policies allow, and the columns that decide membership
-- (company, role, owner, operator flags) can only change through the procedures.
-- Policies are dropped and created again on every run; a second run changes nothing.

-- ---------------------------------------------------------------------------------------
-- Grants
-- ---------------------------------------------------------------------------------------

grant usage on schema private to authenticated, service_role;
revoke all on all tables in schema private from public, anon, authenticated;
revoke execute on all functions in schema private from public, anon;
grant execute on function
  private.caller(), private.is_platform_operator(), private.my_company_id(),
  private.can_manage_team(), private.can_manage_roles(), private.require_platform_operator(),
  private.shift_minutes(integer, integer, integer)
  to authenticated, service_role;

do $$
declare
  t text;
begin
  foreach t in array array[
    'companies', 'profiles', 'sites', 'entries', 'entry_shifts', 'entry_photos',
    'custom_columns', 'employees', 'customers', 'offers', 'offer_positions', 'offer_photos',
    'invoices', 'invoice_positions', 'materials', 'measure_sheets', 'measure_items',
    'measure_photos', 'measure_lines', 'receipts', 'receipt_photos', 'appointments',
    'report_schedules'
  ] loop
    execute format('revoke all on public.%I from anon, public', t);
    execute format('grant all on public.%I to service_role', t);
    execute format('grant select, insert, update, delete on public.%I to authenticated', t);
    execute format('alter table public.%I enable row level security', t);
  end loop;
end;
$$;

-- Companies are made at sign-up and removed by the platform console; members change only
-- the profile fields.
revoke insert, update, delete on public.companies from authenticated;
grant update (name, street, postal_code, city, country, email, phone, website, vat_id,
              tax_number, iban, bic, bank_name, invoice_footer, invoice_prefix,
              is_small_business, setup_done, send_document_copy, document_copy_email,
              industry, team_size, accent_color, logo_path, notification_email,
              notifications_enabled)
  on public.companies to authenticated;

-- Profiles are made at sign-up; the team changes only a member's status directly (roles go
-- through set_company_member_role).
revoke insert, update, delete on public.profiles from authenticated;
grant update (status) on public.profiles to authenticated;

-- ---------------------------------------------------------------------------------------
-- Policies
-- ---------------------------------------------------------------------------------------

do $$
declare
  t text;
  p record;
begin
  -- Start from a clean slate on every run (only this schema's own tables).
  for p in
    select pol.policyname, pol.tablename
    from pg_policies pol
    where pol.schemaname = 'public'
      and pol.tablename = any (array[
        'companies', 'profiles', 'sites', 'entries', 'entry_shifts', 'entry_photos',
        'custom_columns', 'employees', 'customers', 'offers', 'offer_positions',
        'offer_photos', 'invoices', 'invoice_positions', 'materials', 'measure_sheets',
        'measure_items', 'measure_photos', 'measure_lines', 'receipts', 'receipt_photos',
        'appointments', 'report_schedules'])
  loop
    execute format('drop policy if exists %I on public.%I', p.policyname, p.tablename);
  end loop;

  -- Everything of the company for every member.
  foreach t in array array[
    'customers', 'offers', 'offer_positions', 'offer_photos', 'invoices', 'invoice_positions',
    'materials', 'measure_sheets', 'measure_items', 'measure_photos', 'measure_lines',
    'receipts', 'receipt_photos', 'appointments'
  ] loop
    execute format(
      'create policy company_rows on public.%I for all to authenticated '
      'using (company_id = (select private.my_company_id())) '
      'with check (company_id = (select private.my_company_id()))', t);
  end loop;

  -- Read by every member, written by those who run the team.
  foreach t in array array['custom_columns', 'employees'] loop
    execute format(
      'create policy company_read on public.%I for select to authenticated '
      'using (company_id = (select private.my_company_id()))', t);
    execute format(
      'create policy team_write on public.%I for all to authenticated '
      'using (company_id = (select private.my_company_id()) '
      '       and (select private.can_manage_team())) '
      'with check (company_id = (select private.my_company_id()) '
      '            and (select private.can_manage_team()))', t);
  end loop;
end;
$$;

-- Sites: every member reads them and may open one for his entries; renaming and removing
-- is for those who run the team.
create policy company_read on public.sites for select to authenticated
  using (company_id = (select private.my_company_id()));
create policy member_insert on public.sites for insert to authenticated
  with check (company_id = (select private.my_company_id()));
create policy team_update on public.sites for update to authenticated
  using (company_id = (select private.my_company_id()) and (select private.can_manage_team()))
  with check (company_id = (select private.my_company_id()));
create policy team_delete on public.sites for delete to authenticated
  using (company_id = (select private.my_company_id()) and (select private.can_manage_team()));

-- Entries: every member reads them; a worker writes only the entries he created.
create policy company_read on public.entries for select to authenticated
  using (company_id = (select private.my_company_id()));
create policy author_or_team_insert on public.entries for insert to authenticated
  with check (company_id = (select private.my_company_id())
              and ((select private.can_manage_team()) or created_by = (select auth.uid())));
create policy author_or_team_update on public.entries for update to authenticated
  using (company_id = (select private.my_company_id())
         and ((select private.can_manage_team()) or created_by = (select auth.uid())))
  with check (company_id = (select private.my_company_id()));
create policy author_or_team_delete on public.entries for delete to authenticated
  using (company_id = (select private.my_company_id())
         and ((select private.can_manage_team()) or created_by = (select auth.uid())));

-- Shifts and photos of an entry: read by every member, written with the entry's rights.
create or replace function private.may_write_entry(target uuid)
returns boolean
language sql
stable
security definer
set search_path = ''
as $$
  select private.can_manage_team()
         or exists (select 1 from public.entries e
                    where e.id = target
                      and e.company_id = private.my_company_id()
                      and e.created_by = auth.uid())
$$;
revoke execute on function private.may_write_entry(uuid) from public, anon;
grant execute on function private.may_write_entry(uuid) to authenticated, service_role;

do $$
declare
  t text;
begin
  foreach t in array array['entry_shifts', 'entry_photos'] loop
    execute format(
      'create policy company_read on public.%I for select to authenticated '
      'using (company_id = (select private.my_company_id()))', t);
    execute format(
      'create policy entry_insert on public.%I for insert to authenticated '
      'with check (company_id = (select private.my_company_id()) '
      '            and private.may_write_entry(entry_id))', t);
    execute format(
      'create policy entry_update on public.%I for update to authenticated '
      'using (company_id = (select private.my_company_id()) '
      '       and private.may_write_entry(entry_id)) '
      'with check (company_id = (select private.my_company_id()) '
      '            and private.may_write_entry(entry_id))', t);
    execute format(
      'create policy entry_delete on public.%I for delete to authenticated '
      'using (company_id = (select private.my_company_id()) '
      '       and private.may_write_entry(entry_id))', t);
  end loop;
end;
$$;

-- Report schedule: read by every member, kept by the administrator and the owner.
create policy company_read on public.report_schedules for select to authenticated
  using (company_id = (select private.my_company_id()));
create policy owner_write on public.report_schedules for all to authenticated
  using (company_id = (select private.my_company_id()) and (select private.can_manage_roles()))
  with check (company_id = (select private.my_company_id())
              and (select private.can_manage_roles()));

-- Companies: a member reads his company, the administrator and the owner edit its profile.
create policy company_read on public.companies for select to authenticated
  using (id = (select private.my_company_id()));
create policy owner_update on public.companies for update to authenticated
  using (id = (select private.my_company_id()) and (select private.can_manage_roles()))
  with check (id = (select private.my_company_id()));

-- Profiles: everybody reads his own row (also while pending, blocked or switched off, so
-- that the application can tell him so); members read their company's rows.
create policy own_or_company_read on public.profiles for select to authenticated
  using (id = (select auth.uid()) or company_id = (select private.my_company_id()));

-- Approving and blocking: the administrator and the owner for every member, a foreman for
-- his own crew; never oneself and never a platform operator.
create or replace function private.may_set_status(target uuid)
returns boolean
language sql
stable
security definer
set search_path = ''
as $$
  select exists (
    select 1
    from public.profiles t
    cross join private.caller() c
    where t.id = target
      and t.id <> c.user_id
      and not t.is_platform
      and t.company_id = private.my_company_id()
      and (private.can_manage_roles()
           or (private.can_manage_team() and t.foreman_id = c.user_id)))
$$;
revoke execute on function private.may_set_status(uuid) from public, anon;
grant execute on function private.may_set_status(uuid) to authenticated, service_role;

create policy team_status_update on public.profiles for update to authenticated
  using (private.may_set_status(id))
  with check (company_id = (select private.my_company_id()));
