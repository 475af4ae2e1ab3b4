-- Ostrelo: storage buckets and who may touch their objects.
--
-- All buckets are private; the application reads photos through signed links. Object paths
-- start with the id of the row they belong to ("<entry id>/<photo id>.jpg" from the
-- client's photo synchronisation), the company logo with the company's id
-- ("<company id>/logo.jpg"). An object belongs to the company of that row; only its members
-- reach it, and for entry photos only those who may write the entry change them.
-- Buckets are added only when missing and policies re-created on every run; a second run
-- changes nothing.

insert into storage.buckets (id, name, public)
values ('entry-photos', 'entry-photos', false),
       ('offer-photos', 'offer-photos', false),
       ('measure-photos', 'measure-photos', false),
       ('receipt-photos', 'receipt-photos', false),
       ('company', 'company', false)
on conflict (id) do nothing;

-- The text as a UUID, or null when it is none (object names are free text).
create or replace function private.try_uuid(value text)
returns uuid
language plpgsql
immutable
set search_path = ''
as $$
begin
  return value::uuid;
exception when invalid_text_representation then
  return null;
end;
$$;

-- The company an object of one of this application's buckets belongs to; null for other
-- buckets and for paths that name no row.
create or replace function private.object_company(bucket text, object_name text)
returns uuid
language sql
stable
security definer
set search_path = ''
as $$
  with owner_row as (
    select private.try_uuid((storage.foldername(object_name))[1]) as id
  )
  select case bucket
           when 'entry-photos' then
             (select e.company_id from public.entries e, owner_row o where e.id = o.id)
           when 'offer-photos' then
             (select f.company_id from public.offers f, owner_row o where f.id = o.id)
           when 'measure-photos' then
             (select m.company_id from public.measure_sheets m, owner_row o where m.id = o.id)
           when 'receipt-photos' then
             (select r.company_id from public.receipts r, owner_row o where r.id = o.id)
           when 'company' then
             (select c.id from public.companies c, owner_row o where c.id = o.id)
         end
$$;

-- Whether the caller may add, replace or remove this object.
create or replace function private.may_write_object(bucket text, object_name text)
returns boolean
language sql
stable
security definer
set search_path = ''
as $$
  select private.my_company_id() is not null
         and private.object_company(bucket, object_name) = private.my_company_id()
         and case bucket
               when 'company' then private.can_manage_roles()
               when 'entry-photos' then
                 private.may_write_entry(private.try_uuid((storage.foldername(object_name))[1]))
               else true
             end
$$;

revoke execute on function private.try_uuid(text), private.object_company(text, text),
  private.may_write_object(text, text) from public, anon;
grant execute on function private.try_uuid(text), private.object_company(text, text),
  private.may_write_object(text, text) to authenticated, service_role;

drop policy if exists ostrelo_objects_read on storage.objects;
drop policy if exists ostrelo_objects_insert on storage.objects;
drop policy if exists ostrelo_objects_update on storage.objects;
drop policy if exists ostrelo_objects_delete on storage.objects;

create policy ostrelo_objects_read on storage.objects for select to authenticated
  using (bucket_id in ('entry-photos', 'offer-photos', 'measure-photos', 'receipt-photos',
                       'company')
         and private.object_company(bucket_id, name) = (select private.my_company_id()));

create policy ostrelo_objects_insert on storage.objects for insert to authenticated
  with check (bucket_id in ('entry-photos', 'offer-photos', 'measure-photos',
                            'receipt-photos', 'company')
              and private.may_write_object(bucket_id, name));

create policy ostrelo_objects_update on storage.objects for update to authenticated
  using (bucket_id in ('entry-photos', 'offer-photos', 'measure-photos', 'receipt-photos',
                       'company')
         and private.may_write_object(bucket_id, name))
  with check (bucket_id in ('entry-photos', 'offer-photos', 'measure-photos',
                            'receipt-photos', 'company')
              and private.may_write_object(bucket_id, name));

create policy ostrelo_objects_delete on storage.objects for delete to authenticated
  using (bucket_id in ('entry-photos', 'offer-photos', 'measure-photos', 'receipt-photos',
                       'company')
         and private.may_write_object(bucket_id, name));
