-- Measure sheets are saved with their surfaces whole.
--
-- * `save_measure_sheet(sheet, items)`: the sheet's row is upserted and its `measure_items`
--   replaced in one transaction, with the caller's rights (the table policies apply); on any
--   error nothing changes. Photos and their measuring lines are written after it.

create or replace function public.save_measure_sheet(sheet jsonb, items jsonb)
returns void
language plpgsql
security invoker
set search_path = ''
as $$
declare
  target uuid;
begin
  if sheet is null or items is null then
    raise exception 'sheet and items are required' using errcode = '22004';
  end if;
  if jsonb_typeof(sheet) <> 'object' or jsonb_typeof(items) <> 'array' then
    raise exception 'sheet is an object and items a list' using errcode = '22023';
  end if;
  target := (sheet ->> 'id')::uuid;
  if target is null then
    raise exception 'the sheet has no id' using errcode = '22004';
  end if;
  if exists (select 1 from jsonb_array_elements(items) i
             where jsonb_typeof(i) <> 'object'
                or coalesce((i ->> 'sheet_id')::uuid, target) <> target) then
    raise exception 'every item belongs to the saved sheet' using errcode = '22023';
  end if;

  insert into public.measure_sheets as s (id, year, month, name, description, created_by_name)
  select target, r.year, r.month, r.name, r.description, r.created_by_name
  from jsonb_populate_record(null::public.measure_sheets, sheet) r
  on conflict (id) do update
    set year = excluded.year,
        month = excluded.month,
        name = excluded.name,
        description = excluded.description,
        created_by_name = excluded.created_by_name;

  delete from public.measure_items i where i.sheet_id = target;

  insert into public.measure_items (id, sheet_id, label, length_m, height_m, first_dim,
                                    second_dim, position)
  select r.id, target, r.label, coalesce(r.length_m, 0), coalesce(r.height_m, 0),
         coalesce(r.first_dim, 'length'), coalesce(r.second_dim, 'height'),
         coalesce(r.position, (i.n - 1)::integer)
  from jsonb_array_elements(items) with ordinality i(value, n)
  cross join lateral jsonb_populate_record(null::public.measure_items, i.value) r
  order by i.n;
end;
$$;

revoke execute on function public.save_measure_sheet(jsonb, jsonb) from public, anon;
grant execute on function public.save_measure_sheet(jsonb, jsonb) to authenticated, service_role;
