#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The colours and metrics of the shared button: a filled primary and a quieter secondary button on a
// continuous rounded rectangle whose radius and padding follow the control size. Inputs are the variant, an
// optional tint, the enabled flag and the pressed flag; outputs are re-read whenever the preset changes.
class YButtonStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(Variant variant READ variant WRITE setVariant NOTIFY changed)
    // A colour overrides the variant's accent; undefined keeps it.
    Q_PROPERTY(QVariant tint READ tint WRITE setTint NOTIFY changed)
    Q_PROPERTY(ControlSize controlSize READ controlSize WRITE setControlSize NOTIFY changed)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY changed)
    Q_PROPERTY(bool pressed READ isPressed WRITE setPressed NOTIFY changed)

    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    Q_PROPERTY(QColor labelColor READ labelColor NOTIFY changed)
    Q_PROPERTY(QColor fillColor READ fillColor NOTIFY changed)
    // The fill as drawn: fillColor with the pressed brightness change applied.
    Q_PROPERTY(QColor shownFillColor READ shownFillColor NOTIFY changed)
    Q_PROPERTY(QColor borderColor READ borderColor NOTIFY changed)
    Q_PROPERTY(double borderWidth READ borderWidth CONSTANT)
    Q_PROPERTY(double radius READ radius NOTIFY changed)
    Q_PROPERTY(double horizontalPadding READ horizontalPadding NOTIFY changed)
    Q_PROPERTY(double verticalPadding READ verticalPadding NOTIFY changed)
    // Pressed look, only while enabled: brightness change and scale.
    Q_PROPERTY(double brightness READ brightness NOTIFY changed)
    Q_PROPERTY(double scale READ scale NOTIFY changed)
    Q_PROPERTY(int pressAnimationMs READ pressAnimationMs CONSTANT)

public:
    enum Variant { Primary, Secondary };
    Q_ENUM(Variant)
    enum ControlSize { Mini, Small, Regular, Large, ExtraLarge };
    Q_ENUM(ControlSize)

    explicit YButtonStyle(QObject* parent = nullptr);

    Variant variant() const { return variant_; }
    void setVariant(Variant variant);
    QVariant tint() const { return tint_; }
    void setTint(const QVariant& tint);
    ControlSize controlSize() const { return controlSize_; }
    void setControlSize(ControlSize size);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isPressed() const { return pressed_; }
    void setPressed(bool pressed);

    QColor accent() const;
    QColor labelColor() const;
    QColor fillColor() const;
    QColor shownFillColor() const;
    QColor borderColor() const;
    double borderWidth() const { return 0.7; }
    double radius() const;
    double horizontalPadding() const;
    double verticalPadding() const;
    double brightness() const;
    double scale() const;
    int pressAnimationMs() const { return 120; }

    // Corner radius and insets for a control size; anything unknown takes the regular values.
    struct Metrics {
        double radius;
        double horizontalPadding;
        double verticalPadding;
    };
    static Metrics metrics(int controlSize);

Q_SIGNALS:
    void changed();

private:
    bool showsPressed() const { return pressed_ && enabled_; }

    Variant variant_ = Primary;
    QVariant tint_;
    ControlSize controlSize_ = Regular;
    bool enabled_ = true;
    bool pressed_ = false;
};

} // namespace yorvane
