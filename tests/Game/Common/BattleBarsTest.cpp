/*
 * Builds battle HUD views from short XML snippets under the main canvas, feeds them values and
 * reads back the bar's fraction, its label or the icon's sprite address. Bars are checked at and
 * beyond both ends of their range, where the shown number and the fill have to stop together. The
 * icon test feeds one view three entries in a row, so each result also depends on what the entry
 * before it left there.
 */
#include "Engine/Layout/Layouts.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Views/HpBarView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Modules/Battle/Hud/BattlePetIconView.h"
#include "Game/Modules/Battle/Hud/CatchPityView.h"
#include "Support/GameTest.h"

namespace Zorvala {

namespace {

class BattleBarsTest : public GameTest {
protected:
    // Also searches below the root of the snippet, so T may sit on an inner node of a ready-made
    // panel. The result can be null, hence the assertion where a panel is built by its tag alone.
    template <class T>
    static Ref<T> Build(const std::string& xml) {
        return World::Get<Layouts>().InstantiateText(xml, MainCanvas()->GetNode())->GetComponentInChildren<T>();
    }
    static std::string LabelOf(const Ref<ProgressBar>& bar) { return bar->Label()->Value(); }
};

// The table's cap is 50%.
TEST_F(BattleBarsTest, ThePityBarIsFullAtTheCapAndItsLabelStopsThere) {
    const auto view = Build<CatchPityView>(R"(
        <CatchPityView pityBar="#bar" infoButton="#info" transitable="#">
          <With.CanvasGroup/><With.AnimationUiBob duration="0.25"/>
          <Bar id="bar"/><IconButton id="info"/>
        </CatchPityView>)");
    const auto bar = view->GetNode()->Find("bar")->GetComponent<ProgressBar>();
    // The fraction is the chance divided by the cap: 12.5 / 50 = 0.25. At 75 both the fill and the
    // label stop at the cap. The 14.999999 must not be rounded up to 15 in the label.
    const std::tuple<float, float, std::string> cases[] = {{0, 0, "0%"},
                                                           {12.5f, 0.25f, "12.5%"},
                                                           {14.999999f, 14.999999f / 50, "14.999999%"},
                                                           {50, 1, "50%"},
                                                           {75, 1, "50%"}};
    for (const auto& [chance, fraction, label] : cases) {
        view->SetBar(chance);
        EXPECT_FLOAT_EQ(bar->Fraction(), fraction) << chance;
        EXPECT_EQ(LabelOf(bar), label);
    }
}

// Both of the battle's panels: the number on the bar is the health alone.
TEST_F(BattleBarsTest, AHealthBarRunsToItsValueAndNeverBelowEmpty) {
    for (const char* panel : {"<PlayerPanel/>", "<FighterPanel/>"}) {
        SCOPED_TRACE(panel);
        const auto view = Build<HpBarView>(panel);
        ASSERT_TRUE(view);
        const auto bar = view->GetComponent<ProgressBar>();
        view->SetUi(250);
        EXPECT_EQ(LabelOf(bar), "250");

        view->SetUi(-5, 100);
        // The bar moves to a new value over time, so right after the call it is still full; a
        // second later it has arrived. The -5 ends as an empty bar labelled 0.
        EXPECT_EQ(bar->Fraction(), 1) << "it runs there";
        game.Seconds(1);
        EXPECT_EQ(bar->Fraction(), 0);
        EXPECT_EQ(LabelOf(bar), "0");
    }
}

TEST_F(BattleBarsTest, AnEffectIconShowsABuffsStagesAStatusWithoutThemAndLeavesAnEntryThatIsNeither) {
    const auto view = Build<BattlePetIconView>(R"(
        <BattlePetIconView icon="#icon" label="#stages"><Icon id="icon"/><Label id="stages"/></BattlePetIconView>)");
    const auto label = view->GetNode()->Find("stages")->GetComponent<Text>();
    const auto icon = view->GetNode()->Find("icon")->GetComponent<Image>();

    view->SetUi(BattlePetIcon(StatType::Attack, 2));
    EXPECT_EQ(label->Value(), "2");
    ASSERT_TRUE(icon->Sprite());
    EXPECT_EQ(icon->Sprite()->Address, "icon_stat_2");

    // With IsBuff cleared and no status set, the entry is of neither kind. Its 3 differs from the
    // 2 already shown, so an unwanted update would be seen.
    BattlePetIcon neither(StatType::Defense, 3);
    neither.IsBuff = false;
    view->SetUi(neither);
    EXPECT_EQ(label->Value(), "2");
    ASSERT_TRUE(icon->Sprite());
    EXPECT_EQ(icon->Sprite()->Address, "icon_stat_2");

    view->SetUi(BattlePetIcon(StatusEffect{.StatusEffectType = StatusEffectType::Poison}));
    // A status has no stages, so the label left by the buff must be emptied.
    EXPECT_EQ(label->Value(), "");
    ASSERT_TRUE(icon->Sprite());
    EXPECT_EQ(icon->Sprite()->Address, "icon_status_1");
}

}  // namespace

}  // namespace Zorvala
