/* Declares rows whose start day is set from their own today(). */
class Rows {
public:
    QString today() const;
    QDate start = today();
};
