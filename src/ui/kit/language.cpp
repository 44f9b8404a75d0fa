#include "ui/kit/language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <memory>

#include "core/text.h"
#include "ui/kit/fonts.h"

namespace kaldren::ui {
namespace {

std::string translateForRules(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

Language current = Language::Japanese;
std::unique_ptr<QTranslator> english;
// Qt's own words (the file dialog's labels, buttons and column heads) in Japanese.
std::unique_ptr<QTranslator> qtJapanese;

void installQtWords(Language language) {
  if (qtJapanese) {
    QCoreApplication::removeTranslator(qtJapanese.get());
    qtJapanese.reset();
  }
  if (language != Language::Japanese)
    return;
  auto catalogue = std::make_unique<QTranslator>();
  if (catalogue->load(QStringLiteral("qtbase_ja"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(catalogue.get())) {
    qtJapanese = std::move(catalogue);
  }
}

}  // namespace

std::optional<Language> languageFromCode(const QString& code) {
  if (code == QLatin1String("ja"))
    return Language::Japanese;
  if (code == QLatin1String("en"))
    return Language::English;
  return std::nullopt;
}

QString languageCode(Language language) {
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("ja");
}

void applyLanguage(Language language) {
  // The rules ask the same translator as the screens.
  setTranslator(&translateForRules);
  if (english) {
    QCoreApplication::removeTranslator(english.get());
    english.reset();
  }
  if (language == Language::English) {
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral(":/i18n/kaldren_en.qm")) &&
        QCoreApplication::installTranslator(translator.get())) {
      english = std::move(translator);
    } else {
      qWarning("kaldren: the English translation is missing; the game stays in Japanese");
      language = Language::Japanese;
    }
  }
  current = language;
  installQtWords(language);
  installFontSubstitutions(language == Language::English ? FaceOrder::LatinFirst
                                                         : FaceOrder::Japanese);
  // Controls without a face of their own take the application's; in English that is the
  // Latin companion of the forms' faces rather than whatever the system offers.
  static const QFont systemFont = QApplication::font();
  QFont font = systemFont;
  if (language == Language::English) {
    // The first one installed only: each face named is asked for stand-ins for every script.
    const QStringList faces = latinPlainFaces();
    const auto installed = std::find_if(faces.begin(), faces.end(), QFontDatabase::hasFamily);
    font.setFamilies({installed != faces.end() ? *installed : faces.first(), systemFont.family()});
  }
  QApplication::setFont(font);
}

Language currentLanguage() {
  return current;
}

}  // namespace kaldren::ui
