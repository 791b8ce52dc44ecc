// 选项 → 繁体标准: which Traditional forms "转为繁体" writes, remembered.

#include "engine/ToTraditional.h"
#include "shell/FrmMain.h"

namespace rewrix {

namespace {
const QString kStandardKey = QStringLiteral("convert/standard");
}

void FrmMain::BuildTraditionalStandardMenu() {
    // The keys "t", "tw", "twp" and "hk" are the stored names that TraditionalStandardFromName
    // reads, and "t" is the default for a fresh setting.
    AddChoiceOption(kStandardKey, QStringLiteral("繁体标准(&T)"),
                    {{QStringLiteral("t"), QStringLiteral("通用繁体(&G)")},
                     {QStringLiteral("tw"), QStringLiteral("台湾正体(&W)")},
                     {QStringLiteral("twp"), QStringLiteral("台湾正体（含用语）(&P)")},
                     {QStringLiteral("hk"), QStringLiteral("香港繁体(&H)")}},
                    QStringLiteral("t"));
}

engine::TraditionalStandard FrmMain::ChosenTraditionalStandard() const {
    // A stored name that TraditionalStandardFromName does not accept, such as one edited by hand,
    // falls back to General rather than failing.
    return engine::TraditionalStandardFromName(OptionChoice(kStandardKey).toStdString())
        .value_or(engine::TraditionalStandard::General);
}

} // namespace rewrix
