-- Ostrelo: stored files that stay with their company, authors and times from the service,
-- links that stay inside the company, no table powers the API never uses, one transaction
-- for an entry with its shifts, one employee per address.
--
-- Every statement may run again: functions are replaced, triggers re-created, tables,
-- indexes and constraints added only when missing, and the clean-ups find nothing left to
-- do on a second run.

-- ---------------------------------------------------------------------------------------
-- Stored files: owner, retired ids, the removal queue
-- ---------------------------------------------------------------------------------------

-- The company that stored each object of this application's buckets, recorded when the
-- object is stored and kept while it exists. Policies decide by this record, never by
-- whatever row carries the object's folder name today.
create table if not exists private.stored_objects (
  bucket_id text not null,
  name text not null,
  company_id uuid not null,
  folder_id uuid,
  stored_at timestamptz not null default now(),
  primary key (bucket_id, name)
);
create index if not exists stored_objects_folder_idx
  on private.stored_objects (bucket_id, folder_id);
create index if not exists stored_objects_company_idx on private.stored_objects (company_id);

-- Ids of deleted rows whose id names a storage folder, with the company that had them. Such
-- an id is never given to a row of another company.
create table if not exists private.retired_ids (
  id uuid primary key,
  company_id uuid not null,
  kind text not null,
  retired_at timestamptz not null default now()
);

-- Objects whose row is gone, to be removed through the storage interface (the database may
-- not delete the files itself). public.storage_trash_batch() hands them out to the service.
create table if not exists private.storage_trash (
  bucket_id text not null,
  name text not null,
  company_id uuid,
  queued_at timestamptz not null default now(),
  primary key (bucket_id, name)
);
create index if not exists storage_trash_queued_idx on private.storage_trash (queued_at);

revoke all on private.stored_objects, private.retired_ids, private.storage_trash
  from public, anon, authenticated;

-- The buckets of this application and the table whose rows name their folders.
create or replace function private.folder_table(bucket text)
returns text
language sql
immutable
set search_path = ''
as $$
  select case bucket
           when 'entry-photos' then 'entries'
           when 'offer-photos' then 'offers'
           when 'measure-photos' then 'measure_sheets'
           when 'receipt-photos' then 'receipts'
           when 'company' then 'companies'
         end
$$;

-- The folder an object name lies in, as an id: exactly "<uuid>/<file name>" with a file name
-- that is no "." or "..", has no further folder, no backslash and no control character;
-- anything else names no folder.
create or replace function private.object_folder(object_name text)
returns uuid
language sql
immutable
set search_path = ''
as $$
  select case
           when object_name ~ '^[0-9A-Fa-f-]{36}/[^/\\[:cntrl:]]+$'
                and split_part(object_name, '/', 2) not in ('.', '..')
             then private.try_uuid(split_part(object_name, '/', 1))
         end
$$;

-- Whether a photo row's storage path lies in its parent row's folder.
create or replace function private.path_in_folder(path text, folder uuid)
returns boolean
language sql
immutable
set search_path = ''
as $$
  select coalesce(private.object_folder(path) = folder, false)
$$;

-- The company of the live row of a bucket's folder table with this id; null when none.
create or replace function private.folder_company(bucket text, folder uuid)
returns uuid
language sql
stable
security definer
set search_path = ''
as $$
  select case bucket
           when 'entry-photos' then
             (select e.company_id from public.entries e where e.id = folder)
           when 'offer-photos' then
             (select f.company_id from public.offers f where f.id = folder)
           when 'measure-photos' then
             (select m.company_id from public.measure_sheets m where m.id = folder)
           when 'receipt-photos' then
             (select r.company_id from public.receipts r where r.id = folder)
           when 'company' then
             (select c.id from public.companies c where c.id = folder)
         end
$$;

-- The company of the live row that names the object's folder (where the object may be
-- stored now); null when there is none.
create or replace function private.object_company(bucket text, object_name text)
returns uuid
language sql
stable
security definer
set search_path = ''
as $$
  select private.folder_company(bucket, private.object_folder(object_name))
$$;

-- The company that stored the object; null for objects it does not know.
create or replace function private.object_owner(bucket text, object_name text)
returns uuid
language sql
stable
security definer
set search_path = ''
as $$
  select s.company_id from private.stored_objects s
  where s.bucket_id = bucket and s.name = object_name
$$;

-- Whether the caller may add, replace or remove this object: its folder is a row of his
-- company that he may write, and no other company stored an object under this name.
create or replace function private.may_write_object(bucket text, object_name text)
returns boolean
language sql
stable
security definer
set search_path = ''
as $$
  select private.my_company_id() is not null
         and private.object_company(bucket, object_name) = private.my_company_id()
         and coalesce(private.object_owner(bucket, object_name) = private.my_company_id(), true)
         and case bucket
               when 'company' then private.can_manage_roles()
               when 'entry-photos' then
                 private.may_write_entry(private.object_folder(object_name))
               else true
             end
$$;

-- Records the storing company of a new (or renamed) object of our buckets, and forgets
-- objects that are gone.
create or replace function private.track_stored_object()
returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  if tg_op in ('UPDATE', 'DELETE') then
    if tg_op = 'DELETE' or old.bucket_id is distinct from new.bucket_id
       or old.name is distinct from new.name then
      delete from private.stored_objects s where s.bucket_id = old.bucket_id and s.name = old.name;
      delete from private.storage_trash t where t.bucket_id = old.bucket_id and t.name = old.name;
    end if;
    if tg_op = 'DELETE' then
      return old;
    end if;
  end if;
  if private.folder_table(new.bucket_id) is not null then
    insert into private.stored_objects (bucket_id, name, company_id, folder_id)
    select new.bucket_id, new.name, c.company_id, private.object_folder(new.name)
    from (select private.object_company(new.bucket_id, new.name) as company_id) c
    where c.company_id is not null
    on conflict (bucket_id, name) do nothing;
  end if;
  return new;
end;
$$;

-- A deleted row whose id names a folder: the id is retired for its company and the objects
-- in its folder go to the removal queue. Deleting a company queues every object it stored.
create or replace function private.retire_folder()
returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  if tg_table_name = 'companies' then
    insert into private.storage_trash (bucket_id, name, company_id)
    select s.bucket_id, s.name, s.company_id from private.stored_objects s
    where s.company_id = old.id
    on conflict (bucket_id, name) do nothing;
  else
    insert into private.retired_ids (id, company_id, kind)
    values (old.id, old.company_id, tg_table_name)
    on conflict (id) do nothing;
  end if;
  insert into private.storage_trash (bucket_id, name, company_id)
  select s.bucket_id, s.name, s.company_id from private.stored_objects s
  where s.folder_id = old.id
    and private.folder_table(s.bucket_id) = tg_table_name
  on conflict (bucket_id, name) do nothing;
  return old;
end;
$$;

-- A new row may not take an id that another company had.
create or replace function private.refuse_retired_id()
returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  if exists (select 1 from private.retired_ids r
             where r.id = new.id and r.company_id is distinct from new.company_id) then
    raise exception 'the id % was used by another company; choose a new one', new.id
      using errcode = '23505';
  end if;
  return new;
end;
$$;

-- For the service (secret key) only, by its grant: the queued objects that still exist,
-- oldest first. Queue entries whose object is already gone, or whose row came back in its
-- company (a deleted entry saved again with its id), are dropped first. The service removes the
-- objects it gets through the storage interface (which removes them here too) and calls
-- again until the answer is empty; an object whose removal failed is handed out again.
create or replace function public.storage_trash_batch(max_rows integer default 100)
returns table (bucket_id text, name text)
language plpgsql
security definer
set search_path = ''
as $$
begin
  delete from private.storage_trash t
  where not exists (select 1 from storage.objects o
                    where o.bucket_id = t.bucket_id and o.name = t.name)
     or private.object_company(t.bucket_id, t.name) = t.company_id;
  return query
    select t.bucket_id, t.name from private.storage_trash t
    order by t.queued_at, t.bucket_id, t.name
    limit greatest(coalesce(max_rows, 100), 1);
end;
$$;

revoke execute on function private.folder_table(text), private.object_folder(text),
  private.path_in_folder(text, uuid), private.object_owner(text, text),
  private.folder_company(text, uuid),
  private.track_stored_object(), private.retire_folder(), private.refuse_retired_id()
  from public, anon;
grant execute on function private.folder_table(text), private.object_folder(text),
  private.path_in_folder(text, uuid), private.object_owner(text, text),
  private.folder_company(text, uuid)
  to authenticated, service_role;
revoke execute on function public.storage_trash_batch(integer) from public, anon, authenticated;
grant execute on function public.storage_trash_batch(integer) to service_role;

create or replace trigger ostrelo_track_stored_object
  after insert or update or delete on storage.objects
  for each row execute function private.track_stored_object();

do $$
declare
  t text;
begin
  foreach t in array array['entries', 'offers', 'measure_sheets', 'receipts', 'companies'] loop
    execute format('create or replace trigger retire_folder after delete on public.%I '
                   'for each row execute function private.retire_folder()', t);
  end loop;
  foreach t in array array['entries', 'offers', 'measure_sheets', 'receipts'] loop
    execute format('create or replace trigger refuse_retired_id before insert or update of id '
                   'on public.%I for each row execute function private.refuse_retired_id()', t);
  end loop;
end;
$$;

-- Objects stored before this file: owned by the company of the row that names their first
-- folder (the rule they were stored under); objects whose row is already gone are queued
-- for removal.
insert into private.stored_objects (bucket_id, name, company_id, folder_id)
select o.bucket_id, o.name, f.company_id, f.folder
from storage.objects o
cross join lateral (select private.try_uuid((storage.foldername(o.name))[1]) as folder) d
cross join lateral (select d.folder, private.folder_company(o.bucket_id, d.folder) as company_id) f
where private.folder_table(o.bucket_id) is not null
  and f.company_id is not null
on conflict (bucket_id, name) do nothing;

insert into private.storage_trash (bucket_id, name)
select o.bucket_id, o.name from storage.objects o
where private.folder_table(o.bucket_id) is not null
  and not exists (select 1 from private.stored_objects s
                  where s.bucket_id = o.bucket_id and s.name = o.name)
on conflict (bucket_id, name) do nothing;

-- The policies: reading by the recorded owner, writing as before plus the owner check.
drop policy if exists ostrelo_objects_read on storage.objects;
drop policy if exists ostrelo_objects_insert on storage.objects;
drop policy if exists ostrelo_objects_update on storage.objects;
drop policy if exists ostrelo_objects_delete on storage.objects;

create policy ostrelo_objects_read on storage.objects for select to authenticated
  using (bucket_id in ('entry-photos', 'offer-photos', 'measure-photos', 'receipt-photos',
                       'company')
         and private.object_owner(bucket_id, name) = (select private.my_company_id()));

create policy ostrelo_objects_insert on storage.objects for insert to authenticated
  with check (bucket_id in ('entry-photos', 'offer-photos', 'measure-photos',
                            'receipt-photos', 'company')
              and private.may_write_object(bucket_id, name));

create policy ostrelo_objects_update on storage.objects for update to authenticated
  using (bucket_id in ('entry-photos', 'offer-photos', 'measure-photos', 'receipt-photos',
                       'company')
         and private.object_owner(bucket_id, name) = (select private.my_company_id())
         and private.may_write_object(bucket_id, name))
  with check (bucket_id in ('entry-photos', 'offer-photos', 'measure-photos',
                            'receipt-photos', 'company')
              and private.may_write_object(bucket_id, name));

create policy ostrelo_objects_delete on storage.objects for delete to authenticated
  using (bucket_id in ('entry-photos', 'offer-photos', 'measure-photos', 'receipt-photos',
                       'company')
         and private.object_owner(bucket_id, name) = (select private.my_company_id())
         and private.may_write_object(bucket_id, name));

-- ---------------------------------------------------------------------------------------
-- Author and time from the service
-- ---------------------------------------------------------------------------------------

-- Whether an account still exists (auth.users is not readable by members).
create or replace function private.account_exists(account uuid)
returns boolean
language sql
stable
security definer
set search_path = ''
as $$
  select exists (select 1 from auth.users u where u.id = account)
$$;

-- The signed-in caller's name as his profile has it (his address when it has no name).
create or replace function private.caller_name()
returns text
language sql
stable
security definer
set search_path = ''
as $$
  select coalesce(nullif(btrim(p.full_name), ''), p.email)
  from public.profiles p
  where p.id = auth.uid()
$$;

-- A signed-in caller is the author of what he inserts, whatever the client sends; the
-- author stays when someone else saves the row later, and goes only with his account
-- (the foreign key's "on delete set null").
create or replace function private.keep_author()
returns trigger
language plpgsql
set search_path = ''
as $$
begin
  if tg_op = 'INSERT' then
    if auth.uid() is not null or new.created_by is null then
      new.created_by := auth.uid();
    end if;
  elsif new.created_by is null and old.created_by is not null
        and not private.account_exists(old.created_by) then
    null;
  else
    new.created_by := old.created_by;
  end if;
  return new;
end;
$$;

-- The author's name: the signed-in caller's profile name on insert, kept on later saves.
create or replace function private.keep_author_name()
returns trigger
language plpgsql
set search_path = ''
as $$
declare
  author_name text;
begin
  if auth.uid() is null then
    return new;
  end if;
  if tg_op = 'INSERT' then
    author_name := private.caller_name();
    if author_name is not null then
      new.created_by_name := author_name;
    end if;
  else
    new.created_by_name := old.created_by_name;
  end if;
  return new;
end;
$$;

-- updated_at always, created_at on insert: the service's clock for signed-in callers.
create or replace function private.touch_updated_at()
returns trigger
language plpgsql
set search_path = ''
as $$
begin
  new.updated_at := now();
  if tg_op = 'UPDATE' then
    new.created_at := old.created_at;
  elsif auth.uid() is not null or new.created_at is null then
    new.created_at := now();
  end if;
  return new;
end;
$$;

revoke execute on function private.account_exists(uuid), private.caller_name(),
  private.keep_author(), private.keep_author_name() from public, anon;
grant execute on function private.account_exists(uuid), private.caller_name()
  to authenticated, service_role;

do $$
declare
  t text;
begin
  foreach t in array array['entries', 'offers', 'invoices', 'measure_sheets', 'receipts'] loop
    execute format('create or replace trigger keep_author_name before insert or update '
                   'on public.%I for each row execute function private.keep_author_name()', t);
  end loop;
end;
$$;

-- Authors whose account is gone (the earlier trigger kept them): cleared, as the foreign
-- key says, so that a dump of the database restores.
update public.entries e set created_by = null
where e.created_by is not null and not private.account_exists(e.created_by);
update public.sites s set created_by = null
where s.created_by is not null and not private.account_exists(s.created_by);

-- ---------------------------------------------------------------------------------------
-- Links inside the company
-- ---------------------------------------------------------------------------------------

-- An employee is linked only to an account of his own company.
create or replace function private.check_employee_account()
returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  if new.user_id is not null
     and (tg_op = 'INSERT' or new.user_id is distinct from old.user_id
          or new.company_id is distinct from old.company_id)
     and not exists (select 1 from public.profiles p
                     where p.id = new.user_id and p.company_id = new.company_id) then
    raise exception 'user_id % is no member of this company', new.user_id
      using errcode = '23503';
  end if;
  return new;
end;
$$;
revoke execute on function private.check_employee_account() from public, anon;

create or replace trigger same_company_account
  before insert or update on public.employees
  for each row execute function private.check_employee_account();

-- A photo row's file lies in its parent row's folder ("<parent id>/<file name>"). Rows stored
-- before are left as they are (not valid); every new or changed row is checked.
do $$
declare
  t record;
begin
  for t in
    select * from (values ('entry_photos', 'entry_id'), ('offer_photos', 'offer_id'),
                          ('measure_photos', 'sheet_id'), ('receipt_photos', 'receipt_id'))
      v(tab, parent)
  loop
    if not exists (select 1 from pg_constraint c
                   where c.conrelid = format('public.%I', t.tab)::regclass
                     and c.conname = t.tab || '_storage_path_check') then
      execute format('alter table public.%I add constraint %I check '
                     '(private.path_in_folder(storage_path, %I)) not valid',
                     t.tab, t.tab || '_storage_path_check', t.parent);
    end if;
  end loop;
end;
$$;

-- ---------------------------------------------------------------------------------------
-- No table powers the API never uses
-- ---------------------------------------------------------------------------------------

-- TRUNCATE ignores row-level security; TRIGGER and REFERENCES are not the API's business.
do $$
declare
  t record;
begin
  for t in
    select c.relname from pg_class c join pg_namespace n on n.oid = c.relnamespace
    where n.nspname = 'public' and c.relkind in ('r', 'p', 'v', 'm', 'f')
  loop
    execute format('revoke truncate, trigger, references on public.%I from anon, authenticated, '
                   'public', t.relname);
  end loop;
end;
$$;
alter default privileges for role postgres in schema public
  revoke truncate, trigger, references on tables from anon, authenticated, public;

-- ---------------------------------------------------------------------------------------
-- One employee per address and company
-- ---------------------------------------------------------------------------------------

-- Addresses that two devices stored twice: the oldest employee keeps it, the later ones
-- keep their rows (shifts point at them) without the address.
with ranked as (
  select e.id,
         row_number() over (partition by e.company_id, lower(e.email)
                            order by e.created_at, e.id) as n
  from public.employees e
  where e.email is not null and e.email <> ''
)
update public.employees e set email = null
from ranked r
where r.id = e.id and r.n > 1;

create unique index if not exists employees_company_email_key
  on public.employees (company_id, lower(email))
  where email is not null and email <> '';

-- ---------------------------------------------------------------------------------------
-- An entry and its shifts in one transaction
-- ---------------------------------------------------------------------------------------

-- Upserts the entry row (the columns the application writes) and replaces its shifts with
-- the given rows, in one transaction: on any error nothing changes. Runs with the caller's
-- rights, so every policy applies as to the single requests.
--   entry:  {"id", "site_id", "work_date", "description", "custom_values", "created_by",
--            "created_by_name"}
--   shifts: [{"id", "employee_id", "worker_name", "start_minutes", "end_minutes",
--             "break_minutes", "note", "position"}, ...] (an "entry_id" must be the entry's)
create or replace function public.save_entry(entry jsonb, shifts jsonb)
returns void
language plpgsql
security invoker
set search_path = ''
as $$
declare
  target uuid;
begin
  if entry is null or shifts is null then
    raise exception 'entry and shifts are required' using errcode = '22004';
  end if;
  if jsonb_typeof(entry) <> 'object' or jsonb_typeof(shifts) <> 'array' then
    raise exception 'entry is an object and shifts a list' using errcode = '22023';
  end if;
  target := (entry ->> 'id')::uuid;
  if target is null then
    raise exception 'the entry has no id' using errcode = '22004';
  end if;
  if exists (select 1 from jsonb_array_elements(shifts) s
             where jsonb_typeof(s) <> 'object'
                or coalesce((s ->> 'entry_id')::uuid, target) <> target) then
    raise exception 'every shift belongs to the saved entry' using errcode = '22023';
  end if;

  insert into public.entries as e (id, site_id, work_date, description, custom_values,
                                   created_by, created_by_name)
  select target, r.site_id, r.work_date, r.description, r.custom_values, r.created_by,
         r.created_by_name
  from jsonb_populate_record(null::public.entries, entry) r
  on conflict (id) do update
    set site_id = excluded.site_id,
        work_date = excluded.work_date,
        description = excluded.description,
        custom_values = excluded.custom_values,
        created_by = excluded.created_by,
        created_by_name = excluded.created_by_name;

  delete from public.entry_shifts s where s.entry_id = target;

  insert into public.entry_shifts (id, entry_id, employee_id, worker_name, start_minutes,
                                   end_minutes, break_minutes, note, position)
  select r.id, target, r.employee_id, coalesce(r.worker_name, ''),
         coalesce(r.start_minutes, 0), coalesce(r.end_minutes, 0),
         coalesce(r.break_minutes, 0), r.note, coalesce(r.position, (s.n - 1)::integer)
  from jsonb_array_elements(shifts) with ordinality s(value, n)
  cross join lateral jsonb_populate_record(null::public.entry_shifts, s.value) r
  order by s.n;
end;
$$;

revoke execute on function public.save_entry(jsonb, jsonb) from public, anon;
grant execute on function public.save_entry(jsonb, jsonb) to authenticated, service_role;
