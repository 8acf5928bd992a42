#include "StrengthHint.h"

#include "NumberText.h"

namespace voxtane {

namespace {

QString Bits(double bits)
{
    return QString::fromStdString(FormatFixed(bits, 3));
}

QString Figure(const QString& name, double bits, const StringStrength& strength, GenerationMode mode)
{
    QString line = name + QStringLiteral(": ") + Bits(bits) + QStringLiteral(" ビット");
    if (mode == GenerationMode::gmLength && strength.DrawnCharacters > 0) {
        line += QStringLiteral("（1 文字 ") + Bits(bits / static_cast<double>(strength.DrawnCharacters))
                + QStringLiteral(" ビット）");
    }
    return line;
}

} // namespace

QString StrengthHintText(const StringStrength& strength, GenerationMode mode)
{
    const QString heading = QStringLiteral("強度（1 件あたり）");
    if (!strength.CanMake) {
        return heading + QStringLiteral(": 0 ビット\n")
               + QStringLiteral("指定条件では使える文字が無いため、乱数文字列を発生できません。");
    }
    return heading + QLatin1Char('\n')
           + Figure(QStringLiteral("シャノン エントロピー"), strength.ShannonBits, strength, mode)
           + QLatin1Char('\n')
           + Figure(QStringLiteral("最小エントロピー"), strength.MinEntropyBits, strength, mode);
}

} // namespace voxtane
