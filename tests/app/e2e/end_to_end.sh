#!/usr/bin/env bash
# The real programs end to end under Xvfb, as the run command starts them: the demonstration
# database with the client's computer registered for AHMET, the reference server in the
# background, and the client (its test build, whose hook plays the user), on this machine or
# installed by its Windows setup under Wine, as the runner says (linux_client.sh,
# windows_client.sh: the functions client_start_up, client_computer_id, client_run,
# client_settings_file, client_stop). The login window appears, the
# login reaches the main window with the header filled; the opening advertisements show the
# first and, after Right, the second; the page tabs carry the server's counts and the banner
# strips their pictures' heights; a search, the add dialog, a tick and
# the approval window send an order, which the server then holds with exactly the ticked
# line; the exit question answered "Evet" ends the client with exit code 0.
#
#   end_to_end.sh SERVER RUNNER RUNNER_ARGUMENT...
set -euo pipefail
server="$1"
runner="$2"
shift 2
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
# shellcheck source=tools/demo_server.sh
source "$root/tools/demo_server.sh"
# shellcheck disable=SC1090  # the runner is the caller's choice
source "$runner"

work=$(mktemp -d)
trap 'demo_server_stop; client_stop; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM

client_start_up "$@"
if ! computer_id=$(client_computer_id); then
  echo "this machine reports no computer ID: nothing to register, the test is skipped"
  exit 77
fi
demo_database_create "$server" "$work/demo.db" "$computer_id" AHMET 300

demo_server_start_on_free_ports "$server" "$work/demo.db" "$work/server.log"
port=$SERVER_PORT

# Three parts for the order pad, each written as a workshop might: the dealer's code in lower
# case with a blank for its dash, the barcode, and the dealer's code with its quantity.
db() { sqlite3 "$work/demo.db" "$1"; }
pad_parts=$(db "SELECT group_concat(stokno) FROM (SELECT stokno FROM stok
  WHERE durum <> 0 AND kampanya = 0 AND arama NOT LIKE '%FREN%' ORDER BY stokno DESC LIMIT 3)")
IFS=, read -r pad1 pad2 pad3 <<<"$pad_parts"
pad_lines="$(db "SELECT lower(replace(barkod, '-', ' ')) FROM stok WHERE stokno = $pad1")	2
$(db "SELECT barkodno FROM stok WHERE stokno = $pad2")
$(db "SELECT barkod FROM stok WHERE stokno = $pad3");3"

export ZORVAT_E2E_SERVER_PORT="$port" ZORVAT_E2E_WEB_PORT="$((port + 1))" ZORVAT_E2E_USER=AHMET \
  ZORVAT_E2E_PASSWORD=1234 ZORVAT_E2E_PAD="$pad_lines"
set +e
client_run "$work/output.txt" "$work/errors.txt"
status=$?
set -e
cat "$work/output.txt"
if [ "$status" -ne 0 ]; then
  echo "the client ended with exit code $status:"
  cat "$work/errors.txt"
  exit 1
fi
for expected in \
  "giriş penceresi: Giriş" \
  "ana pencere: Zorvat Oto B2B Programı" \
  "Kullanıcı: AHMET" \
  "Firma: YILDIZ OTO YEDEK PARÇA LTD. ŞTİ." \
  "Temsilci: Murat Kaya Telefonu: 0532 411 27 35 email: murat.kaya@zorvatoto.com.tr" \
  "hızlı sipariş penceresi: Hızlı Sipariş" \
  "hızlı sipariş: 3 satır: 3 satır eklenmeye hazır." \
  "bilgi: 3 satır sepete eklendi." \
  "onay: Sipariş Onay" \
  "bilgi: Siparişiniz Gönderildi !" \
  "çıkış sorusu: Soru"; do
  if ! grep -qxF "$expected" "$work/output.txt"; then
    echo "missing from the client's run: $expected"
    exit 1
  fi
done
# The start-up batch: the counters are the server's, the top strip is as high as its GIF and
# the bottom strip 40 pixels above its bitmap's height; the advertisements are the dealer's.
carino=$(db "SELECT carino FROM kullanici WHERE adi = 'AHMET'")
tabs="$(db "SELECT count(*) FROM sepet WHERE carino = $carino")=Sepet"
tabs+=" $(db "SELECT count(*) FROM stok WHERE yeni = 1")=Yeni Stoklar"
tabs+=" $(db "SELECT count(*) FROM stok WHERE kampanya = 1")=Kampanyalı"
tabs+=" $(db "SELECT count(*) FROM duyuru")=Duyurular"
if ! grep -qE "^sekmeler: $tabs [0-9,]+=Bakiyeler$" "$work/output.txt"; then
  echo "the page tabs are not the server's counts: $tabs"
  exit 1
fi
# Little-endian numbers out of the banners' headers.
gif_height=$(db "SELECT hex(substr(veri, 10, 1)) || hex(substr(veri, 9, 1)) FROM banner WHERE yer = 2")
bitmap_height=$(db "SELECT hex(substr(veri, 26, 1)) || hex(substr(veri, 25, 1)) || hex(substr(veri, 24, 1)) ||
  hex(substr(veri, 23, 1)) FROM banner WHERE yer = 3")
adverts=$(db "SELECT count(*) FROM acilis_reklam")
for expected in \
  "RxGIFAnimator2: $((16#$gif_height))" \
  "Panel5: $((16#$bitmap_height + 40))" \
  "açılış reklamı: 1 / $adverts $(db "SELECT baslik FROM acilis_reklam ORDER BY sirano LIMIT 1")" \
  "açılış reklamı: 2 / $adverts $(db "SELECT baslik FROM acilis_reklam ORDER BY sirano LIMIT 1 OFFSET 1")"; do
  if ! grep -qxF "$expected" "$work/output.txt"; then
    echo "missing from the client's run: $expected"
    exit 1
  fi
done
if ! grep -q "isim=AHMET" "$(client_settings_file)"; then
  echo "the login did not write ayar.ini"
  exit 1
fi
# The order holds the ticked lines and nothing else, the order pad's three parts among them
# in the quantities pasted, and the lines have left the basket.
lines=$(sed -n 's/^işaretli satırlar: //p' "$work/output.txt")
last_order="(SELECT MAX(idno) FROM siparis)"
order="$(db "SELECT group_concat(sepet_sirano) FROM (SELECT sepet_sirano FROM siparis_satir WHERE idno = $last_order
  ORDER BY sepet_sirano)")|$(db "SELECT aciklama FROM siparis WHERE idno = $last_order")"
if [ "$order" != "$lines|Uçtan uca deneme" ]; then
  echo "the server holds the order '$order', not the ticked lines $lines"
  exit 1
fi
pad_order=$(db "SELECT group_concat(stokno || 'x' || miktar) FROM (SELECT stokno, miktar FROM siparis_satir
  WHERE idno = $last_order AND stokno IN ($pad_parts) ORDER BY stokno)")
expected_pad=$(db "SELECT group_concat(stokno || 'x' || CASE stokno WHEN $pad1 THEN 2.0 WHEN $pad2 THEN 1.0 ELSE 3.0 END)
  FROM (SELECT stokno FROM stok WHERE stokno IN ($pad_parts) ORDER BY stokno)")
if [ "$pad_order" != "$expected_pad" ]; then
  echo "the order holds the order pad's parts as '$pad_order', not '$expected_pad'"
  exit 1
fi
if [ "$(db "SELECT COUNT(*) FROM sepet WHERE sirano IN ($lines)")" != 0 ]; then
  echo "the ordered lines $lines are still in the basket"
  exit 1
fi
echo "end to end: passed"
