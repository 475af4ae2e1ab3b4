-- Ostrelo: the rules of invoice numbers and cancellation invoices, kept by the service
-- whatever a client sends.
--
-- * Invoice numbers are one number however they are typed: compared without blanks of any
--   kind (a no-break space too) and invisible format characters (a zero-width space, a byte
--   order mark), letters in any case (`private.number_key`, the unique index
--   `invoices_company_number_norm_key`). A number holding a control character is refused
--   (`invoices_number_printable`, checked for new and changed rows), and no invoice is issued
--   under a number of blanks alone (`invoices_issued_numbered`). A project that already
--   holds two invoices of one company whose numbers differ only so stops here with the
--   numbers named, and keeps its rows: renumber one of them, then apply again.
-- * A cancellation invoice names an issued invoice of its own company that is no
--   cancellation itself (the composite key `invoices_cancels_fkey` on
--   (cancels_invoice_id, company_id) and the trigger `invoice_rules`); its `cancels_number`
--   and `cancels_date` are that invoice's, whatever the client sends; an invoice has at most
--   one issued cancellation (`invoices_one_cancellation_key`).
-- * An invoice stays cancelled while an issued cancellation names it, and an issued invoice
--   keeps its id.
-- * A deleted invoice (a draft: an issued one is never deleted) puts the documents stored in
--   its folder into the removal queue, like every other deleted row with files.
--
-- Every statement may run again: functions are replaced, indexes and constraints made only
-- when missing, triggers re-created.

create or replace function private.number_key(value text)
returns text
language sql
immutable
strict
set search_path = ''
as $$
  select lower(regexp_replace(
    value,
    '[\u0009-\u000d\u0020\u0085\u00a0\u00ad\u061c\u0600-\u0605\u06dd\u070f\u0890\u0891\u08e2\u1680\u180e'
    '\u2000-\u200f\u2028-\u202f\u205f-\u2064\u2066-\u206f\u3000\ufeff\ufff9-\ufffb]',
    '', 'g'))
$$;

-- The index below runs it as the member who writes the row (it is not reachable over the
-- API: the schema is not exposed).
revoke execute on function private.number_key(text) from public, anon;
grant execute on function private.number_key(text) to authenticated, service_role;

do $$
declare
  clash text;
begin
  if to_regclass('public.invoices_company_number_norm_key') is null then
    select string_agg(format('%s (company %s)', n.numbers, n.company_id), ', ')
      into clash
      from (select company_id, string_agg(quote_literal(number), ' / ') as numbers
              from public.invoices
             where private.number_key(number) <> ''
             group by company_id, private.number_key(number)
            having count(*) > 1) n;
    if clash is not null then
      raise exception 'invoice numbers that are one number within a company: %', clash
        using errcode = '23505',
              hint = 'Give one of each group a new number, then apply this migration again.';
    end if;
  end if;
end
$$;

create unique index if not exists invoices_company_number_norm_key
  on public.invoices (company_id, private.number_key(number))
  where private.number_key(number) <> '';

create unique index if not exists invoices_id_company_key on public.invoices (id, company_id);

create unique index if not exists invoices_one_cancellation_key
  on public.invoices (cancels_invoice_id)
  where cancels_invoice_id is not null and issued_at is not null;

do $$
begin
  if not exists (select 1 from pg_constraint
                 where conname = 'invoices_number_printable'
                   and conrelid = 'public.invoices'::regclass) then
    alter table public.invoices add constraint invoices_number_printable
      check (number !~ '[\u0001-\u001f\u007f-\u009f]') not valid;
  end if;
  if not exists (select 1 from pg_constraint
                 where conname = 'invoices_issued_numbered'
                   and conrelid = 'public.invoices'::regclass) then
    alter table public.invoices add constraint invoices_issued_numbered
      check (issued_at is null or private.number_key(number) <> '') not valid;
  end if;
  if not exists (select 1 from pg_constraint
                 where conname = 'invoices_cancels_fkey'
                   and conrelid = 'public.invoices'::regclass) then
    alter table public.invoices add constraint invoices_cancels_fkey
      foreign key (cancels_invoice_id, company_id) references public.invoices (id, company_id)
      not valid;
  end if;
end
$$;

-- Cancellations stored before this file take their invoice's number and date as the trigger
-- below gives them, so that a later change of their status is not refused for these two
-- columns; the guard of issued invoices stands aside for this one update.
do $$
begin
  if exists (select 1 from public.invoices c join public.invoices o on o.id = c.cancels_invoice_id
             where c.cancels_number is distinct from btrim(o.number)
                or c.cancels_date is distinct from o.invoice_date) then
    alter table public.invoices disable trigger keep_issued_invoice;
    update public.invoices c
      set cancels_number = btrim(o.number), cancels_date = o.invoice_date
    from public.invoices o
    where o.id = c.cancels_invoice_id
      and (c.cancels_number is distinct from btrim(o.number)
           or c.cancels_date is distinct from o.invoice_date);
    alter table public.invoices enable trigger keep_issued_invoice;
  end if;
end
$$;

-- Runs after the company of a new row is filled in (`fill_company_id`) and before the
-- issued invoice's guard (`keep_issued_invoice`).
create or replace function private.invoice_rules()
returns trigger
language plpgsql
security definer
set search_path = ''
as $$
declare
  reversed public.invoices;
begin
  if tg_op = 'UPDATE' then
    if old.issued_at is not null and new.id is distinct from old.id then
      raise exception 'the invoice % was issued and keeps its id', old.number
        using errcode = 'P0001', hint = 'issued invoice';
    end if;
    if old.status = 'cancelled' and new.status is distinct from 'cancelled'
       and exists (select 1 from public.invoices c
                   where c.cancels_invoice_id = old.id and c.issued_at is not null) then
      raise exception 'the invoice % is cancelled by an issued cancellation invoice', old.number
        using errcode = 'P0001', hint = 'issued invoice';
    end if;
  end if;
  if new.cancels_invoice_id is null then
    new.cancels_number := null;
    new.cancels_date := null;
    return new;
  end if;
  select * into reversed
  from public.invoices i
  where i.id = new.cancels_invoice_id and i.company_id = new.company_id;
  if not found or reversed.issued_at is null or reversed.cancels_invoice_id is not null
     or reversed.id = new.id then
    raise exception 'a cancellation invoice reverses an issued invoice of its company'
      using errcode = '23503';
  end if;
  new.cancels_number := btrim(reversed.number);
  new.cancels_date := reversed.invoice_date;
  return new;
end;
$$;

revoke execute on function private.invoice_rules() from public, anon;

create or replace trigger invoice_rules before insert or update on public.invoices
  for each row execute function private.invoice_rules();

create or replace trigger retire_folder after delete on public.invoices
  for each row execute function private.retire_folder();
create or replace trigger refuse_retired_id before insert or update of id on public.invoices
  for each row execute function private.refuse_retired_id();
