// The current language, kept on the application object, and the switch that tells every
// window.
#include "partora/windows/currentlanguage.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

namespace {

// The current language is a property of the application object, beside the translators
// Qt keeps there: it lives exactly as long as the application whose windows show it,
// and no global of ours holds it. It cannot be read from the stored setting instead,
// because the options dialog switches the language before it stores it.
constexpr char LanguageProperty[] = "partoraLanguage";
constexpr char QtTranslatorName[] = "partoraQtTranslations";

QLocale localeOf(Language language)
{
    return QLocale(language == Language::German ? QLocale::German : QLocale::English);
}

// Replaces Qt's translations of the last language by those of language. Where they are
// not installed, Qt's own texts stay in English.
void loadQtTranslations(Language language)
{
    QCoreApplication *application = QCoreApplication::instance();
    // A translator removes itself from the application when it is deleted.
    delete application->findChild<QTranslator *>(QLatin1String(QtTranslatorName), Qt::FindDirectChildrenOnly);
    auto *translator = new QTranslator(application);
    translator->setObjectName(QLatin1String(QtTranslatorName));
    if (translator->load(localeOf(language), QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

Language CurrentLanguage()
{
    const QVariant stored = QCoreApplication::instance()->property(LanguageProperty);
    return stored.isValid() ? static_cast<Language>(stored.toInt()) : DefaultLanguage;
}

void SwitchLanguage(Language language)
{
    QCoreApplication *application = QCoreApplication::instance();
    const QVariant before = application->property(LanguageProperty);
    if (!before.isValid() || static_cast<Language>(before.toInt()) != language) {
        application->setProperty(LanguageProperty, static_cast<int>(language));
        loadQtTranslations(language);
    }
    // Installing a translator queues a language change for every window; they are told
    // here instead, at once, and each only once.
    QCoreApplication::removePostedEvents(nullptr, QEvent::LanguageChange);
    QEvent change(QEvent::LanguageChange);
    // A window with an owner hears of it from its owner, as QWidget passes the event on
    // to its children. A window may close while another one retranslates.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->parentWidget())
            windows << window;
    }
    for (const QPointer<QWidget> &window : std::as_const(windows)) {
        if (window)
            QCoreApplication::sendEvent(window, &change);
    }
}
