QString open(const QString& language) { return AppLocalization::localized(u"Open"_s, language); }
QString members(const QString& language) { return AppLocalization::localized(u"Project Members"_s, language); }
QString items(int n, const QString& language)
{
    return AppLocalization::localizedCount(n, u"%1 item"_s, u"%1 items"_s, language);
}
QString invites(int n, const QString& language)
{
    return AppLocalization::localizedCount(qint64(n), u"%1 invite"_s, u"%1 invites"_s, language);
}
QString sky(const QString& language)
{
    return AppLocalization::localizedInContext(u"weather"_s, u"Clear"_s, language);
}
QString amountError(const QString& language)
{
    const auto tr = [&](const QString& text) { return AppLocalization::localized(text, language); };
    return tr(u"Enter an amount."_s);
}
QString t(const QString& text, const QString& language) { return AppLocalization::localized(text, language); }
QString saved(const QString& language) { return t(u"Saved."_s, language); }
// A helper of the file that hands a parameter to the lookup, over several lines.
QString sentence(const QString& language, const QString& key, const QStringList& args)
{
    QString text = AppLocalization::localized(key, language);
    for (const QString& arg : args)
        text = text.arg(arg);
    return text;
}
QString gone(bool folder, const QString& language)
{
    return sentence(language, folder ? u"This folder is gone."_s : u"This file is gone."_s, {});
}
// Keys kept for a later lookup, by the view, and a helper keeping its parameter as one.
struct Sentence {
    QString key;
    QStringList args;
};
Sentence notRead() { return {lookupKey(u"Not read yet"_s), {}}; }
QString seats(qint64 limit) { return limit > 0 ? QString::number(limit) : lookupKey(u"Managed"_s); }
Sentence damaged(bool folder)
{
    const auto fault = [](const QString& key, QStringList args = {}) {
        return Sentence{lookupKey(key), std::move(args)};
    };
    return fault(folder ? u"No file of the folder can be read."_s : u"The file is damaged."_s);
}
// Not a lookup: a helper that only quotes a name.
QString quoted(const QString& name) { return u"\u201c"_s + name + u"\u201d"_s; }
QString example() { return quoted(u"notes.txt"_s); }
