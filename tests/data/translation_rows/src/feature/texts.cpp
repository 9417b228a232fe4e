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
