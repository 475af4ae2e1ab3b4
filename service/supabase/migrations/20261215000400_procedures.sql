-- Ostrelo: the remote procedures the application calls through /rest/v1/rpc/.
--
-- Each one checks the caller's right before it acts and refuses bad arguments with a clear
-- message before it changes anything:
--   42501  the caller may not do this
--   22004  a required argument is missing (null)
--   22023  an argument has a value the procedure does not know (a role, a status)
--   P0002  the target does not exist or lies outside what the caller may see
-- They run with the owner's rights (security definer) because they change columns that the
-- table grants keep from members, and so they all have an empty search_path.
-- Functions are replaced on every run; a second run changes nothing.

-- ---------------------------------------------------------------------------------------
-- Company team
-- ---------------------------------------------------------------------------------------

-- An administrator or the company owner makes another member of his company a worker or a
-- foreman. Nobody changes his own role, an administrator's, or a platform operator's, and
-- nobody is made an administrator here.
create or replace function public.set_company_member_role(target_user uuid, target_role text)
returns void
language plpgsql
security definer
set search_path = ''
as $$
declare
  company uuid := private.my_company_id();
  target public.profiles;
begin
  if auth.uid() is null then
    raise exception 'sign in first' using errcode = '42501';
  end if;
  if target_user is null or target_role is null then
    raise exception 'target_user and target_role are required' using errcode = '22004';
  end if;
  if target_role not in ('worker', 'foreman') then
    raise exception 'unknown role "%": use worker or foreman', target_role
      using errcode = '22023';
  end if;
  if company is null or not private.can_manage_roles() then
    raise exception 'only an administrator or the company owner may change roles'
      using errcode = '42501';
  end if;
  if target_user = auth.uid() then
    raise exception 'nobody changes his own role' using errcode = '42501';
  end if;
  select * into target from public.profiles p
  where p.id = target_user and p.company_id = company
  for update;
  if not found then
    raise exception 'no such member in this company' using errcode = 'P0002';
  end if;
  if target.role = 'admin' or target.is_platform then
    raise exception 'the role of an administrator is not changed here' using errcode = '42501';
  end if;
  update public.profiles set role = target_role where id = target_user;
end;
$$;

-- ---------------------------------------------------------------------------------------
-- Platform console
-- ---------------------------------------------------------------------------------------

create or replace function public.platform_overview()
returns json
language plpgsql
stable
security definer
set search_path = ''
as $$
begin
  perform private.require_platform_operator();
  return json_build_object(
    'companies', (select count(*) from public.companies),
    'active_companies', (select count(*) from public.companies where is_active),
    'people', (select count(*) from public.profiles where is_active and not is_platform),
    'pending_people', (select count(*) from public.profiles
                       where is_active and not is_platform and status = 'pending'),
    'entries', (select count(*) from public.entries),
    'invoiced', (select coalesce(sum(private.invoice_gross(i.id)), 0)
                 from public.invoices i where i.status in ('sent', 'paid')));
end;
$$;

create or replace function public.platform_companies()
returns table (
  id uuid,
  name text,
  is_active boolean,
  created_at timestamptz,
  industry text,
  city text,
  owner_name text,
  owner_email text,
  people bigint,
  sites bigint,
  entries bigint,
  invoices bigint
)
language plpgsql
stable
security definer
set search_path = ''
as $$
begin
  perform private.require_platform_operator();
  return query
    select c.id, c.name, c.is_active, c.created_at, coalesce(c.industry, ''),
           coalesce(c.city, ''), coalesce(o.full_name, ''), coalesce(o.email, ''),
           (select count(*) from public.profiles p where p.company_id = c.id and p.is_active),
           (select count(*) from public.sites s where s.company_id = c.id),
           (select count(*) from public.entries e where e.company_id = c.id),
           (select count(*) from public.invoices i where i.company_id = c.id)
    from public.companies c
    left join public.profiles o on o.id = c.owner_id
    order by c.created_at desc;
end;
$$;

create or replace function public.platform_people()
returns table (
  id uuid,
  full_name text,
  email text,
  role text,
  status text,
  company_name text
)
language plpgsql
stable
security definer
set search_path = ''
as $$
begin
  perform private.require_platform_operator();
  return query
    select p.id, p.full_name, p.email, p.role, p.status, coalesce(c.name, '')
    from public.profiles p
    left join public.companies c on c.id = p.company_id
    where p.is_active
    order by p.full_name;
end;
$$;

-- One company's figures; null when there is no such company.
create or replace function public.platform_company_detail(target uuid)
returns json
language plpgsql
stable
security definer
set search_path = ''
as $$
declare
  company public.companies;
begin
  perform private.require_platform_operator();
  if target is null then
    raise exception 'target is required' using errcode = '22004';
  end if;
  select * into company from public.companies c where c.id = target;
  if not found then
    return null;
  end if;
  return json_build_object(
    'id', company.id,
    'name', company.name,
    'city', coalesce(company.city, ''),
    'industry', coalesce(company.industry, ''),
    'is_active', company.is_active,
    'created_at', company.created_at,
    'owner_email', coalesce((select o.email from public.profiles o
                             where o.id = company.owner_id), ''),
    'people', (select count(*) from public.profiles p
               where p.company_id = target and p.is_active),
    'foremen', (select count(*) from public.profiles p
                where p.company_id = target and p.is_active and p.role = 'foreman'),
    'sites', (select count(*) from public.sites s where s.company_id = target),
    'entries', (select count(*) from public.entries e where e.company_id = target),
    'invoices', (select count(*) from public.invoices i where i.company_id = target),
    'minutes', (select coalesce(sum(private.shift_minutes(s.start_minutes, s.end_minutes,
                                                          s.break_minutes)), 0)
                from public.entry_shifts s where s.company_id = target),
    'crew', coalesce((
      select json_agg(json_build_object(
               'name', p.full_name, 'email', p.email, 'role', p.role,
               'minutes', coalesce((
                 select sum(private.shift_minutes(s.start_minutes, s.end_minutes,
                                                  s.break_minutes))
                 from public.entry_shifts s
                 join public.employees em on em.company_id = s.company_id
                                         and em.id = s.employee_id
                 where s.company_id = target and em.user_id = p.id), 0))
             order by p.full_name)
      from public.profiles p
      where p.company_id = target and p.is_active), '[]'::json),
    'site_list', coalesce((
      select json_agg(json_build_object(
               'name', s.name, 'year', s.year, 'month', s.month,
               'entries', (select count(*) from public.entries e where e.site_id = s.id),
               'minutes', coalesce((
                 select sum(private.shift_minutes(sh.start_minutes, sh.end_minutes,
                                                  sh.break_minutes))
                 from public.entry_shifts sh
                 join public.entries e on e.company_id = sh.company_id and e.id = sh.entry_id
                 where e.site_id = s.id), 0))
             order by s.year desc, s.month desc, s.name)
      from public.sites s
      where s.company_id = target), '[]'::json));
end;
$$;

create or replace function public.set_company_active(target_company uuid, active boolean)
returns void
language plpgsql
security definer
set search_path = ''
as $$
begin
  perform private.require_platform_operator();
  if target_company is null or active is null then
    raise exception 'target_company and active are required' using errcode = '22004';
  end if;
  update public.companies set is_active = active where id = target_company;
  if not found then
    raise exception 'no such company' using errcode = 'P0002';
  end if;
end;
$$;

create or replace function public.set_person_status(target_person uuid, new_status text)
returns void
language plpgsql
security definer
set search_path = ''
as $$
begin
  perform private.require_platform_operator();
  if target_person is null or new_status is null then
    raise exception 'target_person and new_status are required' using errcode = '22004';
  end if;
  if new_status not in ('pending', 'active', 'blocked') then
    raise exception 'unknown status "%": use active or blocked', new_status
      using errcode = '22023';
  end if;
  if target_person = auth.uid() then
    raise exception 'nobody changes his own status' using errcode = '42501';
  end if;
  update public.profiles set status = new_status where id = target_person;
  if not found then
    raise exception 'no such person' using errcode = 'P0002';
  end if;
end;
$$;

-- The company a platform operator is looking into: one row while he does, none otherwise
-- (and none for everybody who is no operator).
create or replace function public.admin_viewing_company()
returns table (company_id uuid, company_name text)
language sql
stable
security definer
set search_path = ''
as $$
  select c.id, c.name
  from private.admin_company_views v
  join public.companies c on c.id = v.company_id
  where v.user_id = auth.uid()
    and private.is_platform_operator()
$$;

-- Starts (target given) or ends (target null) looking into a company.
create or replace function public.set_admin_company_view(target uuid)
returns void
language plpgsql
security definer
set search_path = ''
as $$
begin
  perform private.require_platform_operator();
  if target is null then
    delete from private.admin_company_views where user_id = auth.uid();
    return;
  end if;
  if not exists (select 1 from public.companies c where c.id = target) then
    raise exception 'no such company' using errcode = 'P0002';
  end if;
  insert into private.admin_company_views (user_id, company_id)
  values (auth.uid(), target)
  on conflict (user_id) do update set company_id = excluded.company_id, started_at = now();
end;
$$;

create or replace function public.switch_company(target_company uuid)
returns void
language plpgsql
security definer
set search_path = ''
as $$
begin
  perform private.require_platform_operator();
  if target_company is null then
    raise exception 'target_company is required' using errcode = '22004';
  end if;
  perform public.set_admin_company_view(target_company);
end;
$$;

-- Removes a company with everything it owns. Its people lose their membership and count as
-- signed out (their accounts stay until the account function removes them). A company that
-- a platform operator belongs to is not removed.
create or replace function public.platform_delete_company(target uuid)
returns void
language plpgsql
security definer
set search_path = ''
as $$
begin
  perform private.require_platform_operator();
  if target is null then
    raise exception 'target is required' using errcode = '22004';
  end if;
  if not exists (select 1 from public.companies c where c.id = target) then
    raise exception 'no such company' using errcode = 'P0002';
  end if;
  if exists (select 1 from public.profiles p where p.company_id = target and p.is_platform) then
    raise exception 'a platform operator belongs to this company; it is not removed'
      using errcode = '42501';
  end if;
  update public.profiles
  set is_active = false, foreman_id = null, company_id = null
  where company_id = target;
  delete from public.companies where id = target;
end;
$$;

-- ---------------------------------------------------------------------------------------
-- Who may call them: signed-in users only; each procedure checks the rest itself.
-- ---------------------------------------------------------------------------------------

revoke execute on function
  public.set_company_member_role(uuid, text), public.platform_overview(),
  public.platform_companies(), public.platform_people(), public.platform_company_detail(uuid),
  public.set_company_active(uuid, boolean), public.set_person_status(uuid, text),
  public.admin_viewing_company(), public.set_admin_company_view(uuid),
  public.switch_company(uuid), public.platform_delete_company(uuid)
  from public, anon;
grant execute on function
  public.set_company_member_role(uuid, text), public.platform_overview(),
  public.platform_companies(), public.platform_people(), public.platform_company_detail(uuid),
  public.set_company_active(uuid, boolean), public.set_person_status(uuid, text),
  public.admin_viewing_company(), public.set_admin_company_view(uuid),
  public.switch_company(uuid), public.platform_delete_company(uuid)
  to authenticated, service_role;
