#include "ui/turkish_texts.h"

#include <QDir>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

namespace zorvat {

namespace {

// Texts the user can meet that the toolkit's Turkish translation does not carry: the web
// browser's menu has no Turkish translation at all. Looked up by the English text alone,
// whatever part of the toolkit asks.
class TurkishFallback : public QTranslator {
 public:
  explicit TurkishFallback(QObject* owner) : QTranslator(owner) {}

  bool isEmpty() const override { return false; }

  QString translate(const char*, const char* sourceText, const char*, int) const override {
    static const QHash<QString, QString> texts = {
        {"Back", "Geri"},
        {"Forward", "İleri"},
        {"Reload", "Yeniden Yükle"},
        {"Stop", "Durdur"},
        {"Undo", "Geri Al"},
        {"Redo", "Yinele"},
        {"Cut", "Kes"},
        {"Copy", "Kopyala"},
        {"Paste", "Yapıştır"},
        {"Paste and Match Style", "Biçimsiz Yapıştır"},
        {"Select All", "Tümünü Seç"},
        {"Copy Link URL", "Bağlantı Adresini Kopyala"},
        {"Copy Link Address", "Bağlantı Adresini Kopyala"},
        {"Open Link in This Window", "Bağlantıyı Bu Pencerede Aç"},
        {"Open Link in New Window", "Bağlantıyı Yeni Pencerede Aç"},
        {"Open Link in New Tab", "Bağlantıyı Yeni Sekmede Aç"},
        {"Save Link", "Bağlantıyı Kaydet"},
        {"Copy Image", "Resmi Kopyala"},
        {"Copy Image URL", "Resim Adresini Kopyala"},
        {"Save Image", "Resmi Kaydet"},
        {"Save Page", "Sayfayı Kaydet"},
        {"View Page Source", "Sayfa Kaynağını Göster"},
        {"Inspect", "İncele"},
        {"Exit Full Screen Mode", "Tam Ekrandan Çık"},
    };
    const auto found = texts.constFind(QString::fromUtf8(sourceText));
    return found == texts.constEnd() ? QString() : found.value();
  }
};

bool LoadToolkitTranslation(QTranslator& translation) {
  const QLocale turkish = TurkishLocale();
  const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath("translations");
  return translation.load(turkish, "qtbase", "_", besideProgram) ||
         translation.load(turkish, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace

void InstallTurkishTexts(QCoreApplication& application) {
  // The last installed is asked first: the toolkit's translation, then the fallback.
  application.installTranslator(new TurkishFallback(&application));
  auto* toolkit = new QTranslator(&application);
  if (LoadToolkitTranslation(*toolkit)) application.installTranslator(toolkit);
}

QLocale TurkishLocale() { return QLocale(QLocale::Turkish, QLocale::Turkey); }

}  // namespace zorvat
