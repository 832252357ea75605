#include "server/app/web_server.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>

#include "server/app/form_throttle.h"
#include "server/app/internal_error.h"
#include "server/store/database.h"

namespace zorvat::server {

namespace {

constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr std::string_view kFormPath = "/formmailgonder.aspx";
// The request form's five short fields and its note fit many times over.
constexpr std::size_t kFormBodyLimit = 64 * 1024;

std::string Page(std::string_view title, std::string_view body) {
  return "<!DOCTYPE html><html lang=\"tr\"><head><meta charset=\"utf-8\"><title>" + HtmlEscape(title) +
         "</title><style>body{font-family:Tahoma,Verdana,sans-serif;margin:2em;color:#222}"
         "h1{color:#b71c1c}table{border-collapse:collapse}td,th{border:1px solid #ccc;padding:4px 10px}"
         "th{background:#b71c1c;color:#fff;text-align:left}</style></head><body>" +
         std::string(body) + "</body></html>";
}

http::Answer Html(std::string page, int status = 200) { return {status, kHtml, {}, std::move(page), nullptr}; }

http::Answer NotFound(std::string_view what) {
  return Html(Page("Bulunamadı", "<h1>Bulunamadı</h1><p>" + HtmlEscape(what) + "</p>"), 404);
}

std::string ContactPage() {
  return Page("İletişim",
              "<h1>Zorvat Oto Yedek Parça A.Ş.</h1>"
              "<table><tr><th>Adres</th><td>Organize Sanayi Bölgesi, Yıldırım Cad. No: 14, Nilüfer / Bursa</td></tr>"
              "<tr><th>Telefon</th><td>0 (224) 411 27 00</td></tr>"
              "<tr><th>Faks</th><td>0 (224) 411 27 01</td></tr>"
              "<tr><th>E-posta</th><td>siparis@zorvatoto.com.tr</td></tr>"
              "<tr><th>Çalışma saatleri</th><td>Hafta içi 08:30 - 18:30, Cumartesi 08:30 - 14:00</td></tr></table>");
}

// The product's web site: what the dealer offers and where to find him.
std::string HomePage() {
  return Page("Zorvat Oto B2B",
              "<h1>Zorvat Oto Yedek Parça</h1>"
              "<p>Otomotiv yedek parçada bayilerimize B2B sipariş programıyla hizmet veriyoruz: katalog, "
              "stok durumu, sepet, sipariş takibi, fatura ve cari ekstre tek programda.</p>"
              "<p><a href=\"iletisim.html\">İletişim bilgilerimiz</a></p>");
}

std::string RequestForm(const http::Request& request) {
  const std::string id = request.Parameter("id");
  return Page("Erişim İsteği",
              "<h1>B2B Erişim İsteği</h1><p>Bu bilgisayar henüz tanımlı değil. Bilgilerinizi bırakın, "
              "satış temsilciniz sizinle iletişime geçsin.</p>"
              "<form method=\"post\" action=\"formmailgonder.aspx\">"
              "<input type=\"hidden\" name=\"id\" value=\"" +
                  HtmlEscape(id) +
                  "\">"
                  "<table><tr><th>Firma Adı</th><td><input name=\"firma\" size=\"40\"></td></tr>"
                  "<tr><th>Yetkili</th><td><input name=\"yetkili\" size=\"40\"></td></tr>"
                  "<tr><th>Telefon</th><td><input name=\"telefon\" size=\"20\"></td></tr>"
                  "<tr><th>E-posta</th><td><input name=\"eposta\" size=\"40\"></td></tr>"
                  "<tr><th>Not</th><td><textarea name=\"not\" rows=\"4\" cols=\"40\"></textarea></td></tr></table>"
                  "<p>Bilgisayar kimliği: <b>" +
                  HtmlEscape(id) +
                  "</b></p>"
                  "<p><button type=\"submit\">Gönder</button></p></form>");
}

// The request form's fields: the hidden computer ID, the one-line fields in the form's
// order, and the note of several lines.
constexpr const char* kIdField = "id";
constexpr std::array<const char*, 4> kOneLineFields = {"firma", "yetkili", "telefon", "eposta"};
constexpr const char* kNoteField = "not";

bool HasLineBreak(const std::string& value) { return value.find_first_of("\r\n") != std::string::npos; }

// A browser removes line breaks from a one-line field before it posts the form, so a CR or
// LF there comes from a forged post that wants a line of its own in the stored request. It
// is refused whole rather than cleaned: nothing of such a post is worth keeping.
bool HasForgedLineBreak(const http::Request& request) {
  return HasLineBreak(request.Parameter(kIdField)) ||
         std::any_of(kOneLineFields.begin(), kOneLineFields.end(),
                     [&](const char* name) { return HasLineBreak(request.Parameter(name)); });
}

// The note on one line: a line break (CR LF as a browser sends it, or a lone CR or LF) is
// written as \n and a backslash as \\, so the note reads back exactly and no line of it
// can pass for a field.
std::string NoteOnOneLine(std::string_view note) {
  std::string line;
  for (std::size_t i = 0; i < note.size(); ++i) {
    if (note[i] == '\\') {
      line += "\\\\";
    } else if (note[i] == '\r' || note[i] == '\n') {
      line += "\\n";
      if (note[i] == '\r' && i + 1 < note.size() && note[i + 1] == '\n') ++i;
    } else {
      line += note[i];
    }
  }
  return line;
}

// Stores a posted access request within its caps: the computer ID in its column, and the
// form's fields as one "name=value" line each, in the form's order. Fields the form does not
// have, and a field's repeats, are left out. When a cap refuses it, why.
std::optional<std::string> StoreRequest(const Settings& settings, const http::Request& request) {
  std::string fields;
  for (const char* name : kOneLineFields) fields += std::string(name) + "=" + request.Parameter(name) + "\n";
  fields += std::string(kNoteField) + "=" + NoteOnOneLine(request.Parameter(kNoteField)) + "\n";
  return StoreAccessRequest(Database::ForThisThread(settings.databasePath), request.Parameter(kIdField), fields);
}

http::Answer RefuseRequest(int status, std::string_view why) {
  return Html(Page("Erişim İsteği", "<h1>İsteğiniz alınamadı</h1><p>" + HtmlEscape(why) + "</p>"), status);
}

// Posts too many from one address, or over a cap, are answered 429 with a page that says
// why, and nothing of them is stored.
http::Answer ReceiveRequest(const Settings& settings, FormThrottle& throttle, const http::Request& request) {
  if (HasForgedLineBreak(request)) return RefuseRequest(400, "Tek satırlık alanlar satır sonu içeremez.");
  if (!throttle.Admit(request.peer)) return RefuseRequest(429, kTooManyPostsText);
  if (const std::optional<std::string> refusal = StoreRequest(settings, request)) return RefuseRequest(429, *refusal);
  return Html(Page("Erişim İsteği", "<h1>Teşekkürler</h1><p>İsteğiniz alındı; en kısa sürede size dönülecektir.</p>"));
}

std::string PaymentPage(const http::Request& request) {
  std::string rows;
  for (const char* key : {"carino", "sube", "firmasi", "bakiye"}) {
    rows += "<tr><th>" + std::string(key) + "</th><td>" + HtmlEscape(request.Parameter(key)) + "</td></tr>";
  }
  return Page(
      "Kredi Kartı ile Ödeme",
      "<h1>Kredi Kartı ile Ödeme</h1><p>Tanıtım sayfasıdır; gerçek bir ödeme alınmaz.</p><table>" + rows + "</table>");
}

http::Answer ServePicture(const Settings& settings, const http::Request& request) {
  const std::string id = request.Parameter("id");
  std::int64_t stokno = 0;
  const auto parsed = std::from_chars(id.data(), id.data() + id.size(), stokno);
  if (id.empty() || parsed.ec != std::errc() || parsed.ptr != id.data() + id.size()) {
    return NotFound("Geçersiz stok numarası");
  }
  Database& db = Database::ForThisThread(settings.databasePath);
  Statement& query = db.Prepare("SELECT icerik_turu, veri FROM stok_resim WHERE stokno = ?1");
  query.BindAll(stokno);
  if (!query.Step()) {
    query.Reset();
    return NotFound("Bu ürünün resmi yok");
  }
  http::Answer picture{200, std::string(query.Text(0)), {}, std::string(query.Blob(1)), nullptr};
  query.Reset();
  return picture;
}

// The setup program is large: it goes out as it is read from the disk, never whole in memory,
// and a resumed download gets the rest from its offset.
http::Answer ServeSetup(const Settings& settings) {
  std::shared_ptr<http::SentFile> file = http::OpenForSending(settings.setupProgram);
  if (!file) return NotFound("Kurulum dosyası yok");
  return {200, "application/octet-stream", {}, "", std::move(file)};
}

// What a page says of a request the edge refused.
std::string_view RefusalText(int status) {
  switch (status) {
    case 413:
      return "Gönderilen form çok büyük.";
    case 414:
      return "İstenen adres çok uzun.";
    case 415:
      return "Sıkıştırılmış istek kabul edilmiyor.";
    case 416:
      return "İstenen bölüm dosyada yok.";
    case 431:
      return "İsteğin başlıkları çok büyük.";
    default:
      return "İstek okunamadı.";
  }
}

// The limits of both servers, with the web server's own cap on open connections.
http::Limits WebLimits(const Settings& settings) {
  http::Limits limits = settings.limits;
  limits.connections = settings.webConnections;
  return limits;
}

}  // namespace

std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

WebServer::WebServer(const Settings& settings)
    : settings_(settings),
      routes_{
          {"GET", "/resimgoster.ashx",
           [this](const http::Request& request) { return ServePicture(settings_, request); }},
          {"GET", "/", [](const http::Request&) { return Html(HomePage()); }},
          {"GET", "/iletisim.html", [](const http::Request&) { return Html(ContactPage()); }},
          {"GET", kFormPath, [](const http::Request& request) { return Html(RequestForm(request)); }},
          {"POST", kFormPath,
           [this](const http::Request& request) { return ReceiveRequest(settings_, formThrottle_, request); }},
          {"GET", "/pelikart2.html", [](const http::Request& request) { return Html(PaymentPage(request)); }},
          {"GET", "/exe/ZorvatOtoSetup.exe", [this](const http::Request&) { return ServeSetup(settings_); }},
          {"GET", "/ip",
           [](const http::Request& request) {
             return http::Answer{200, "text/plain; charset=utf-8", {}, request.peer, nullptr};
           }},
      },
      edge_(*this, WebLimits(settings), settings.tls) {}

WebServer::~WebServer() = default;

std::optional<std::size_t> WebServer::BodyLimit(const http::Request& head) const {
  if (head.method == "POST" && head.path == kFormPath) return kFormBodyLimit;
  return std::nullopt;
}

http::Answer WebServer::Serve(const http::Request& request) {
  for (const Route& route : routes_) {
    if (route.method == request.method && route.path == request.path) return route.answer(request);
  }
  return NotFound(request.path);
}

http::Answer WebServer::Refuse(int status, const http::Request&) {
  return Html(Page("İstek Alınamadı", "<h1>İstek alınamadı</h1><p>" + HtmlEscape(RefusalText(status)) + "</p>"),
              status);
}

http::Answer WebServer::Failed(const http::Request& request, std::string_view cause) {
  LogInternalError("web " + request.path, cause);
  return Html(Page("Hata", "<h1>Hata</h1><p>" + HtmlEscape(kInternalErrorText) + "</p>"), 500);
}

int WebServer::Bind(const std::string& address, int port) { return edge_.Bind(address, port); }

bool WebServer::Listen() { return edge_.Listen(); }

void WebServer::Stop() { edge_.Stop(); }

}  // namespace zorvat::server
