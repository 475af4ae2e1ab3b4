-- Ostrelo: change notifications for every table the application watches.
--
-- The service's realtime feed publishes the tables of its publication supabase_realtime and
-- applies the row-level security of each listener. Tables already in it are left alone, so
-- a second run changes nothing. Where no such publication exists nothing is done.

do $$
declare
  t text;
begin
  if not exists (select 1 from pg_publication where pubname = 'supabase_realtime') then
    return;
  end if;
  foreach t in array array[
    'companies', 'profiles', 'sites', 'entries', 'entry_shifts', 'entry_photos',
    'custom_columns', 'employees', 'customers', 'offers', 'offer_positions', 'offer_photos',
    'invoices', 'invoice_positions', 'materials', 'measure_sheets', 'measure_items',
    'measure_photos', 'measure_lines', 'receipts', 'receipt_photos', 'appointments',
    'report_schedules'
  ] loop
    if not exists (select 1 from pg_publication_tables
                   where pubname = 'supabase_realtime' and schemaname = 'public'
                     and tablename = t) then
      execute format('alter publication supabase_realtime add table public.%I', t);
    end if;
  end loop;
end;
$$;
