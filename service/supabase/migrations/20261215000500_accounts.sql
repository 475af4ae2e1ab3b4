-- Ostrelo: from a new account of the service's authentication to a profile.
--
-- Sign-up (the application sends user metadata {"full_name", "role": "foreman"}) founds a
-- new company: the person becomes its owner, an active foreman. User metadata is written by
-- the person himself, so nothing in it decides a company or a role beyond that.
--
-- Accounts that a company adds (the admin-users server function, with the service's secret
-- key) carry the membership in their app metadata, which only the service can write:
--   {"company_id": "<uuid>", "role": "worker" | "foreman", "foreman_id": "<uuid>"}
-- They join that company as active members with that role (worker when absent or unknown).
--
-- Functions are replaced and triggers re-created on every run; a second run changes nothing.

create or replace function private.handle_new_user()
returns trigger
language plpgsql
security definer
set search_path = ''
as $$
declare
  membership jsonb := coalesce(new.raw_app_meta_data, '{}'::jsonb);
  details jsonb := coalesce(new.raw_user_meta_data, '{}'::jsonb);
  company uuid;
  member_role text;
  full_name text := btrim(coalesce(details ->> 'full_name', ''));
begin
  if membership ? 'company_id' then
    company := (membership ->> 'company_id')::uuid;
    member_role := coalesce(membership ->> 'role', 'worker');
    if member_role not in ('worker', 'foreman') then
      member_role := 'worker';
    end if;
    insert into public.profiles (id, company_id, full_name, email, role, status, foreman_id)
    values (new.id, company, full_name, coalesce(new.email, ''), member_role, 'active',
            nullif(membership ->> 'foreman_id', '')::uuid);
  else
    insert into public.companies (name, owner_id)
    values ('', new.id)
    returning id into company;
    insert into public.profiles (id, company_id, full_name, email, role, status)
    values (new.id, company, full_name, coalesce(new.email, ''), 'foreman', 'active');
  end if;
  return new;
end;
$$;

-- A changed sign-in address is the profile's address too.
create or replace function private.handle_user_email_change()
returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  update public.profiles set email = coalesce(new.email, '') where id = new.id;
  return new;
end;
$$;

revoke execute on function private.handle_new_user(), private.handle_user_email_change()
  from public, anon, authenticated;

create or replace trigger ostrelo_on_auth_user_created
  after insert on auth.users
  for each row execute function private.handle_new_user();

create or replace trigger ostrelo_on_auth_user_email_changed
  after update of email on auth.users
  for each row when (old.email is distinct from new.email)
  execute function private.handle_user_email_change();
