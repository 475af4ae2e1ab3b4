-- Offers and invoices are saved whole, and an invoice number is one invoice's.
--
-- * `save_invoice(invoice, positions)` and `save_offer(offer, positions)`: the document's row
--   is upserted and its positions replaced in one transaction, with the caller's rights (the
--   table policies apply); on any error nothing changes.
-- * `invoices_company_number_key`: an invoice number (trimmed, not empty) is unique within a
--   company. A project that already holds two invoices of one company under one number
--   stops here with the numbers named, and keeps its rows; renumber one of them (an invoice
--   number is printed and sent, so the migration does not change it) and apply again.

do $$
declare
  clash text;
begin
  if to_regclass('public.invoices_company_number_key') is null then
    select string_agg(format('%s (company %s)', n.number, n.company_id), ', ')
      into clash
      from (select company_id, btrim(number) as number
              from public.invoices
             where btrim(number) <> ''
             group by company_id, btrim(number)
            having count(*) > 1) n;
    if clash is not null then
      raise exception 'invoice numbers used twice within a company: %', clash
        using errcode = '23505',
              hint = 'Give one of each pair a new number, then apply this migration again.';
    end if;
  end if;
end
$$;

create unique index if not exists invoices_company_number_key
  on public.invoices (company_id, btrim(number))
  where btrim(number) <> '';

create or replace function public.save_invoice(invoice jsonb, positions jsonb)
returns void
language plpgsql
security invoker
set search_path = ''
as $$
declare
  target uuid;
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

  insert into public.invoices as i (id, number, customer_id, status, invoice_date, due_date,
                                    is_small_business, header_text, footer_text, note,
                                    created_by_name, reference, service_from, service_to,
                                    payment_days, design, discount_percent, paid_at)
  select target, coalesce(r.number, ''), r.customer_id, coalesce(r.status, 'draft'),
         r.invoice_date, r.due_date, coalesce(r.is_small_business, false), r.header_text,
         r.footer_text, r.note, r.created_by_name, r.reference, r.service_from, r.service_to,
         coalesce(r.payment_days, 14), r.design, coalesce(r.discount_percent, 0), r.paid_at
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
        paid_at = excluded.paid_at;

  delete from public.invoice_positions p where p.invoice_id = target;

  insert into public.invoice_positions (id, invoice_id, position, description, quantity, unit,
                                        unit_price, vat_rate, discount_percent)
  select r.id, target, coalesce(r.position, (p.n - 1)::integer), coalesce(r.description, ''),
         coalesce(r.quantity, 1), coalesce(r.unit, 'Stk'), coalesce(r.unit_price, 0),
         coalesce(r.vat_rate, 20), coalesce(r.discount_percent, 0)
  from jsonb_array_elements(positions) with ordinality p(value, n)
  cross join lateral jsonb_populate_record(null::public.invoice_positions, p.value) r
  order by p.n;
end;
$$;

revoke execute on function public.save_invoice(jsonb, jsonb) from public, anon;
grant execute on function public.save_invoice(jsonb, jsonb) to authenticated, service_role;

create or replace function public.save_offer(offer jsonb, positions jsonb)
returns void
language plpgsql
security invoker
set search_path = ''
as $$
declare
  target uuid;
begin
  if offer is null or positions is null then
    raise exception 'offer and positions are required' using errcode = '22004';
  end if;
  if jsonb_typeof(offer) <> 'object' or jsonb_typeof(positions) <> 'array' then
    raise exception 'offer is an object and positions a list' using errcode = '22023';
  end if;
  target := (offer ->> 'id')::uuid;
  if target is null then
    raise exception 'the offer has no id' using errcode = '22004';
  end if;
  if exists (select 1 from jsonb_array_elements(positions) p
             where jsonb_typeof(p) <> 'object'
                or coalesce((p ->> 'offer_id')::uuid, target) <> target) then
    raise exception 'every position belongs to the saved offer' using errcode = '22023';
  end if;

  insert into public.offers as o (id, year, month, offer_date, number, title, price,
                                  created_by_name, customer_id)
  select target, r.year, r.month, r.offer_date, r.number, r.title, coalesce(r.price, 0),
         r.created_by_name, r.customer_id
  from jsonb_populate_record(null::public.offers, offer) r
  on conflict (id) do update
    set year = excluded.year,
        month = excluded.month,
        offer_date = excluded.offer_date,
        number = excluded.number,
        title = excluded.title,
        price = excluded.price,
        created_by_name = excluded.created_by_name,
        customer_id = excluded.customer_id;

  delete from public.offer_positions p where p.offer_id = target;

  insert into public.offer_positions (id, offer_id, title, description, position, quantity,
                                      unit, unit_price)
  select r.id, target, coalesce(r.title, ''), r.description,
         coalesce(r.position, (p.n - 1)::integer), coalesce(r.quantity, 1),
         coalesce(r.unit, 'Stk'), coalesce(r.unit_price, 0)
  from jsonb_array_elements(positions) with ordinality p(value, n)
  cross join lateral jsonb_populate_record(null::public.offer_positions, p.value) r
  order by p.n;
end;
$$;

revoke execute on function public.save_offer(jsonb, jsonb) from public, anon;
grant execute on function public.save_offer(jsonb, jsonb) to authenticated, service_role;
