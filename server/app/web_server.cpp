#include "server/app/web_server.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <httplib.h>
#include <memory>
#include <vector>

#include "server/app/form_throttle.h"
#include "server/app/guarded_server.h"
#include "server/app/internal_error.h"
#include "server/app/port_options.h"
#include "server/store/database.h"

namespace zorvat::server {

namespace {

constexpr const char* kHtml = "text/html; charset=utf-8";

std::string Page(std::string_view title, std::string_view body) {
  return "<!DOCTYPE html><html lang=\"tr\"><head><meta charset=\"utf-8\"><title>" + HtmlEscape(title) +
         "</title><style>body{font-family:Tahoma,Verdana,sans-serif;margin:2em;color:#222}"
         "h1{color:#b71c1c}table{border-collapse:collapse}td,th{border:1px solid #ccc;padding:4px 10px}"
         "th{background:#b71c1c;color:#fff;text-align:left}</style></head><body>" +
         std::string(body) + "</body></html>";
}

void NotFound(httplib::Response& response, std::string_view what) {
  response.status = 404;
  response.set_content(Page("Bulunamadı", "<h1>Bulunamadı</h1><p>" + HtmlEscape(what) + "</p>"), kHtml);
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

std::string RequestForm(const httplib::Request& request) {
  const std::string id = request.get_param_value("id");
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
bool HasForgedLineBreak(const httplib::Request& request) {
  return HasLineBreak(request.get_param_value(kIdField)) ||
         std::any_of(kOneLineFields.begin(), kOneLineFields.end(),
                     [&](const char* name) { return HasLineBreak(request.get_param_value(name)); });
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
std::optional<std::string> StoreRequest(const Settings& settings, const httplib::Request& request) {
  std::string fields;
  for (const char* name : kOneLineFields) fields += std::string(name) + "=" + request.get_param_value(name) + "\n";
  fields += std::string(kNoteField) + "=" + NoteOnOneLine(request.get_param_value(kNoteField)) + "\n";
  return StoreAccessRequest(Database::ForThisThread(settings.databasePath), request.get_param_value(kIdField),
                            fields);
}

void RefuseRequest(httplib::Response& response, int status, std::string_view why) {
  response.status = status;
  response.set_content(Page("Erişim İsteği", "<h1>İsteğiniz alınamadı</h1><p>" + HtmlEscape(why) + "</p>"), kHtml);
}

// Posts too many from one address, or over a cap, are answered 429 with a page that says
// why, and nothing of them is stored.
void ReceiveRequest(const Settings& settings, FormThrottle& throttle, const httplib::Request& request,
                    httplib::Response& response) {
  if (HasForgedLineBreak(request)) {
    RefuseRequest(response, 400, "Tek satırlık alanlar satır sonu içeremez.");
    return;
  }
  if (!throttle.Admit(request.remote_addr)) {
    RefuseRequest(response, 429, kTooManyPostsText);
    return;
  }
  if (const std::optional<std::string> refusal = StoreRequest(settings, request)) {
    RefuseRequest(response, 429, *refusal);
    return;
  }
  response.set_content(
      Page("Erişim İsteği", "<h1>Teşekkürler</h1><p>İsteğiniz alındı; en kısa sürede size dönülecektir.</p>"), kHtml);
}

std::string PaymentPage(const httplib::Request& request) {
  std::string rows;
  for (const char* key : {"carino", "sube", "firmasi", "bakiye"}) {
    rows += "<tr><th>" + std::string(key) + "</th><td>" + HtmlEscape(request.get_param_value(key)) + "</td></tr>";
  }
  return Page(
      "Kredi Kartı ile Ödeme",
      "<h1>Kredi Kartı ile Ödeme</h1><p>Tanıtım sayfasıdır; gerçek bir ödeme alınmaz.</p><table>" + rows + "</table>");
}

void ServePicture(const Settings& settings, const httplib::Request& request, httplib::Response& response) {
  const std::string id = request.get_param_value("id");
  std::int64_t stokno = 0;
  const auto parsed = std::from_chars(id.data(), id.data() + id.size(), stokno);
  if (id.empty() || parsed.ec != std::errc() || parsed.ptr != id.data() + id.size()) {
    NotFound(response, "Geçersiz stok numarası");
    return;
  }
  Database& db = Database::ForThisThread(settings.databasePath);
  Statement& query = db.Prepare("SELECT icerik_turu, veri FROM stok_resim WHERE stokno = ?1");
  query.BindAll(stokno);
  if (!query.Step()) {
    query.Reset();
    NotFound(response, "Bu ürünün resmi yok");
    return;
  }
  const std::string_view bytes = query.Blob(1);
  response.set_content(bytes.data(), bytes.size(), std::string(query.Text(0)));
  query.Reset();
}

// The setup program is large: it goes out in pieces read as the connection takes them,
// never whole in memory.
constexpr std::size_t kSetupPieceBytes = 64 * 1024;

// The pieces of the file from the offsets the connection asks for.
httplib::ContentProvider PiecesOf(std::shared_ptr<std::ifstream> file) {
  return [file, piece = std::vector<char>(kSetupPieceBytes)](std::size_t offset, std::size_t length,
                                                             httplib::DataSink& sink) mutable {
    file->clear();
    file->seekg(static_cast<std::streamoff>(offset));
    file->read(piece.data(), static_cast<std::streamsize>(std::min(length, piece.size())));
    const std::streamsize read = file->gcount();
    // A file that shrank since its length was announced ends the connection.
    return read > 0 && sink.write(piece.data(), static_cast<std::size_t>(read));
  };
}

void ServeSetup(const Settings& settings, httplib::Response& response) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(settings.setupProgram, error);
  auto file = std::make_shared<std::ifstream>(settings.setupProgram, std::ios::binary);
  if (error || !*file) {
    NotFound(response, "Kurulum dosyası yok");
    return;
  }
  response.set_content_provider(size, "application/octet-stream", PiecesOf(std::move(file)));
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
    : settings_(settings), http_(MakeGuardedServer(settings.connections, settings.tls)) {
  http_->set_tcp_nodelay(true);
  http_->set_payload_max_length(64 * 1024);
  // Only these paths exist: no request ever reaches a file of its own choosing.
  http_->Get("/resimgoster.ashx", [this](const httplib::Request& request, httplib::Response& response) {
    ServePicture(settings_, request, response);
  });
  http_->Get("/",
             [](const httplib::Request&, httplib::Response& response) { response.set_content(HomePage(), kHtml); });
  http_->Get("/iletisim.html",
             [](const httplib::Request&, httplib::Response& response) { response.set_content(ContactPage(), kHtml); });
  http_->Get("/formmailgonder.aspx", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(RequestForm(request), kHtml);
  });
  http_->Post("/formmailgonder.aspx", [this](const httplib::Request& request, httplib::Response& response) {
    ReceiveRequest(settings_, formThrottle_, request, response);
  });
  http_->Get("/pelikart2.html", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(PaymentPage(request), kHtml);
  });
  http_->Get("/exe/ZorvatOtoSetup.exe",
             [this](const httplib::Request&, httplib::Response& response) { ServeSetup(settings_, response); });
  http_->Get("/ip", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(request.remote_addr, "text/plain; charset=utf-8");
  });
  http_->set_error_handler([](const httplib::Request& request, httplib::Response& response) {
    if (response.body.empty()) NotFound(response, request.path);
  });
  http_->set_exception_handler(
      [](const httplib::Request& request, httplib::Response& response, std::exception_ptr error) {
        std::string cause = "bilinmeyen bir istisna";
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& e) {
          cause = e.what();
        } catch (...) {
        }
        LogInternalError("web " + request.path, cause);
        response.status = 500;
        response.set_content(Page("Hata", "<h1>Hata</h1><p>" + HtmlEscape(kInternalErrorText) + "</p>"), kHtml);
      });
}

WebServer::~WebServer() = default;

int WebServer::Bind(const std::string& address, int port) { return TakePort(*http_, address, port); }

bool WebServer::Listen() { return http_->listen_after_bind(); }

void WebServer::Stop() { http_->stop(); }

}  // namespace zorvat::server
