-- Ostrelo: an invoice that has left the company stays as it left. Once it is issued (sent,
-- printed, saved as PDF or exported) only its status (never back to a draft), payment date,
-- note and author change; it is not deleted; its positions stay. The documents that went out
-- are kept in the bucket `invoice-documents` under "<invoice id>/<file name>", stored once and
-- never replaced or removed by the company. A cancellation invoice names the invoice it
-- reverses.
--
-- Every statement may run again: columns are added only when missing, functions replaced,
-- triggers and policies re-created.

alter table public.invoices add column if not exists issued_at timestamptz;
alter table public.invoices
  add column if not exists issued_documents jsonb not null default '[]'::jsonb;
alter table public.invoices add column if not exists cancels_invoice_id uuid;
alter table public.invoices add column if not exists cancels_number text;
alter table public.invoices add column if not exists cancels_date date;

create index if not exists invoices_cancels_idx
  on public.invoices (company_id, cancels_invoice_id);

-- Refuses what an issued invoice may no longer do. While its company is being deleted the
-- invoice goes with it; a customer that is deleted leaves the invoice without customer id.
create or replace function private.keep_issued_invoice()
returns trigger
language plpgsql
security definer
set search_path = ''
as $$
declare
  kept boolean;
begin
  if old.issued_at is null
     or not exists (select 1 from public.companies c where c.id = old.company_id) then
    return case when tg_op = 'DELETE' then old else new end;
  end if;
  if tg_op = 'DELETE' then
    raise exception 'the invoice % was issued and is kept; cancel it instead', old.number
      using errcode = 'P0001', hint = 'issued invoice';
  end if;
  select coalesce(bool_and(new.issued_documents -> (d.n - 1)::integer is not distinct from d.value),
                  true)
  into kept
  from jsonb_array_elements(old.issued_documents) with ordinality d(value, n);
  if not kept
     or jsonb_typeof(new.issued_documents) is distinct from 'array'
     or new.issued_at is distinct from old.issued_at
     or new.status = 'draft'
     or new.company_id is distinct from old.company_id
     or new.number is distinct from old.number
     or (new.customer_id is distinct from old.customer_id
         and not (new.customer_id is null
                  and not exists (select 1 from public.customers c
                                  where c.id = old.customer_id)))
     or new.invoice_date is distinct from old.invoice_date
     or new.due_date is distinct from old.due_date
     or new.is_small_business is distinct from old.is_small_business
     or new.header_text is distinct from old.header_text
     or new.footer_text is distinct from old.footer_text
     or new.reference is distinct from old.reference
     or new.service_from is distinct from old.service_from
     or new.service_to is distinct from old.service_to
     or new.payment_days is distinct from old.payment_days
     or new.discount_percent is distinct from old.discount_percent
     or new.design is distinct from old.design
     or new.cancels_invoice_id is distinct from old.cancels_invoice_id
     or new.cancels_number is distinct from old.cancels_number
     or new.cancels_date is distinct from old.cancels_date then
    raise exception 'the invoice % was issued and can no longer be changed', old.number
      using errcode = 'P0001', hint = 'issued invoice';
  end if;
  return new;
end;
$$;

-- The positions of an issued invoice stay as they are.
create or replace function private.keep_issued_positions()
returns trigger
language plpgsql
security definer
set search_path = ''
as $$
declare
  parent uuid := case when tg_op = 'DELETE' then old.invoice_id else new.invoice_id end;
  number text;
begin
  select i.number into number
  from public.invoices i
  join public.companies c on c.id = i.company_id
  where i.id = parent and i.issued_at is not null;
  if found then
    raise exception 'the invoice % was issued and can no longer be changed', number
      using errcode = 'P0001', hint = 'issued invoice';
  end if;
  if tg_op = 'UPDATE' and old.invoice_id is distinct from new.invoice_id then
    select i.number into number
    from public.invoices i
    join public.companies c on c.id = i.company_id
    where i.id = old.invoice_id and i.issued_at is not null;
    if found then
      raise exception 'the invoice % was issued and can no longer be changed', number
        using errcode = 'P0001', hint = 'issued invoice';
    end if;
  end if;
  return case when tg_op = 'DELETE' then old else new end;
end;
$$;

revoke execute on function private.keep_issued_invoice(), private.keep_issued_positions()
  from public, anon;

create or replace trigger keep_issued_invoice before update or delete on public.invoices
  for each row execute function private.keep_issued_invoice();
create or replace trigger keep_issued_positions
  before insert or update or delete on public.invoice_positions
  for each row execute function private.keep_issued_positions();

-- save_invoice, now with the issue and the cancelled invoice: an invoice not yet issued is
-- saved with its positions first and then marked issued when the row says so; an issued one
-- keeps its positions, and a save that would change them is refused like any change of its
-- content.
create or replace function public.save_invoice(invoice jsonb, positions jsonb)
returns void
language plpgsql
security invoker
set search_path = ''
as $$
declare
  target uuid;
  was_issued boolean;
  given public.invoices;
begin
  if invoice is null or positions is null then
    raise exception 'invoice and positions are required' using errcode = '22004';
  end if;
  if jsonb_typeof(invoice) <> 'object' or jsonb_typeof(positions) <> 'array' then
    raise exception 'invoice is an object and positions a list' using errcode = '22023';
  end if;
  target := (invoice ->> 'id')::uuid;
  if target is null then
    raise exception 'the invoice has no id' using errcode = '22004';
  end if;
  if exists (select 1 from jsonb_array_elements(positions) p
             where jsonb_typeof(p) <> 'object'
                or coalesce((p ->> 'invoice_id')::uuid, target) <> target) then
    raise exception 'every position belongs to the saved invoice' using errcode = '22023';
  end if;
  given := jsonb_populate_record(null::public.invoices, invoice);
  was_issued := exists (select 1 from public.invoices i
                        where i.id = target and i.issued_at is not null);

  insert into public.invoices as i (id, number, customer_id, status, invoice_date, due_date,
                                    is_small_business, header_text, footer_text, note,
                                    created_by_name, reference, service_from, service_to,
                                    payment_days, design, discount_percent, paid_at,
                                    cancels_invoice_id, cancels_number, cancels_date)
  select target, coalesce(r.number, ''), r.customer_id, coalesce(r.status, 'draft'),
         r.invoice_date, r.due_date, coalesce(r.is_small_business, false), r.header_text,
         r.footer_text, r.note, r.created_by_name, r.reference, r.service_from, r.service_to,
         coalesce(r.payment_days, 14), r.design, coalesce(r.discount_percent, 0), r.paid_at,
         r.cancels_invoice_id, r.cancels_number, r.cancels_date
  from jsonb_populate_record(null::public.invoices, invoice) r
  on conflict (id) do update
    set number = excluded.number,
        customer_id = excluded.customer_id,
        status = excluded.status,
        invoice_date = excluded.invoice_date,
        due_date = excluded.due_date,
        is_small_business = excluded.is_small_business,
        header_text = excluded.header_text,
        footer_text = excluded.footer_text,
        note = excluded.note,
        created_by_name = excluded.created_by_name,
        reference = excluded.reference,
        service_from = excluded.service_from,
        service_to = excluded.service_to,
        payment_days = excluded.payment_days,
        design = excluded.design,
        discount_percent = excluded.discount_percent,
        paid_at = excluded.paid_at,
        cancels_invoice_id = excluded.cancels_invoice_id,
        cancels_number = excluded.cancels_number,
        cancels_date = excluded.cancels_date;

  if was_issued then
    -- The positions as given must be the stored ones, in their order.
    if exists (
      (select r.position, r.description, r.quantity, r.unit, r.unit_price, r.vat_rate,
              r.discount_percent
       from (select coalesce(x.position, (p.n - 1)::integer) as position,
                    coalesce(x.description, '') as description, coalesce(x.quantity, 1) as quantity,
                    coalesce(x.unit, 'Stk') as unit, coalesce(x.unit_price, 0) as unit_price,
                    coalesce(x.vat_rate, 20) as vat_rate,
                    coalesce(x.discount_percent, 0) as discount_percent
             from jsonb_array_elements(positions) with ordinality p(value, n)
             cross join lateral jsonb_populate_record(null::public.invoice_positions, p.value) x
            ) r
       except
       select s.position, s.description, s.quantity, s.unit, s.unit_price, s.vat_rate,
              s.discount_percent
       from public.invoice_positions s where s.invoice_id = target)
      union all
      (select s.position, s.description, s.quantity, s.unit, s.unit_price, s.vat_rate,
              s.discount_percent
       from public.invoice_positions s where s.invoice_id = target
       except
       select coalesce(x.position, (p.n - 1)::integer), coalesce(x.description, ''),
              coalesce(x.quantity, 1), coalesce(x.unit, 'Stk'), coalesce(x.unit_price, 0),
              coalesce(x.vat_rate, 20), coalesce(x.discount_percent, 0)
       from jsonb_array_elements(positions) with ordinality p(value, n)
       cross join lateral jsonb_populate_record(null::public.invoice_positions, p.value) x)
    ) then
      raise exception 'the invoice % was issued and can no longer be changed', given.number
        using errcode = 'P0001', hint = 'issued invoice';
    end if;
    update public.invoices i
      set issued_at = given.issued_at,
          issued_documents = coalesce(given.issued_documents, '[]'::jsonb)
    where i.id = target
      and (i.issued_at is distinct from given.issued_at
           or i.issued_documents is distinct from coalesce(given.issued_documents, '[]'::jsonb));
    return;
  end if;

  delete from public.invoice_positions p where p.invoice_id = target;

  insert into public.invoice_positions (id, invoice_id, position, description, quantity, unit,
                                        unit_price, vat_rate, discount_percent)
  select r.id, target, coalesce(r.position, (p.n - 1)::integer), coalesce(r.description, ''),
         coalesce(r.quantity, 1), coalesce(r.unit, 'Stk'), coalesce(r.unit_price, 0),
         coalesce(r.vat_rate, 20), coalesce(r.discount_percent, 0)
  from jsonb_array_elements(positions) with ordinality p(value, n)
  cross join lateral jsonb_populate_record(null::public.invoice_positions, p.value) r
  order by p.n;

  if given.issued_at is not null then
    update public.invoices i
      set issued_at = given.issued_at,
          issued_documents = coalesce(given.issued_documents, '[]'::jsonb)
    where i.id = target;
  end if;
end;
$$;

revoke execute on function public.save_invoice(jsonb, jsonb) from public, anon;
grant execute on function public.save_invoice(jsonb, jsonb) to authenticated, service_role;

-- ---------------------------------------------------------------------------------------
-- The kept documents in storage
-- ---------------------------------------------------------------------------------------

insert into storage.buckets (id, name, public)
values ('invoice-documents', 'invoice-documents', false)
on conflict (id) do nothing;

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
           when 'invoice-documents' then 'invoices'
         end
$$;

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
           when 'invoice-documents' then
             (select i.company_id from public.invoices i where i.id = folder)
         end
$$;

-- A kept document is stored once: members read and add them, nobody of the company replaces
-- or removes one (they go only with their company).
drop policy if exists ostrelo_objects_read on storage.objects;
drop policy if exists ostrelo_objects_insert on storage.objects;
drop policy if exists ostrelo_objects_update on storage.objects;
drop policy if exists ostrelo_objects_delete on storage.objects;

create policy ostrelo_objects_read on storage.objects for select to authenticated
  using (bucket_id in ('entry-photos', 'offer-photos', 'measure-photos', 'receipt-photos',
                       'company', 'invoice-documents')
         and private.object_owner(bucket_id, name) = (select private.my_company_id()));

create policy ostrelo_objects_insert on storage.objects for insert to authenticated
  with check (bucket_id in ('entry-photos', 'offer-photos', 'measure-photos',
                            'receipt-photos', 'company', 'invoice-documents')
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
