/*
 * Adds the hint panel and its button to the table screen. HintPanel sits on a holder that stays
 * active while the visible rows, a child of it, are switched on and off.
 */
#include "content/HintPanelContent.h"

#include <string>

#include "content/Layout.h"
#include "content/Sprites.h"
#include "content/TableScreenContent.h"
#include "content/UiBits.h"
#include "table/GamePlayHUD.h"
#include "table/HintPanel.h"

namespace cardova::content {

namespace L = layout::hint;

platform::Ref<HintPanel> addHintPanel(TableScreenParts& table) {
    platform::GameObject* root = table.root.get();
    // Without a table root there is nothing to attach to, so the caller gets an empty reference.
    if (!root) return {};
    platform::GameObject& holder = ui::element("HintPanel", *root, L::panel, L::panelSize);
    auto& hint = holder.add<HintPanel>();
    hint.table = table.table;

    platform::GameObject& rows = ui::picture("HintRows", holder, sprites::panel, {0, 0}, L::panelSize).gameObject();
    ui::label("HintTitle", rows, "ON AVERAGE, FOR EVERY 100 YOU BET", {0, L::titleY}, L::rowSize, 34).bold = true;
    // This order fixes which index of hint.rows each label takes.
    static const char* names[] = {"HintStand", "HintHit", "HintDouble", "HintSplit", "HintSurrender"};
    hint.firstRowY = L::firstRowY;
    hint.rowStep = L::rowStep;
    for (std::size_t i = 0; i < hint.rows.size(); ++i) {
        // Every row starts empty, hidden and at the first row's height; firstRowY and rowStep give
        // the panel what it needs to space them out.
        platform::Text& row = ui::label(names[i], rows, "", {0, L::firstRowY}, L::rowSize, 36);
        row.gameObject().SetActive(false);
        hint.rows[i] = row.ref<platform::Text>();
    }
    rows.SetActive(false);
    hint.panel = rows.ref();

    platform::Button& button = ui::button("HintButton", *root, "blue", hint.idleCaption, L::button, L::buttonSize);
    button.gameObject().SetActive(false);
    platform::bindClick(button, hint.ref<HintPanel>(), &HintPanel::onHintClick);
    hint.hintButton = button.ref<platform::Button>();
    if (platform::Text* caption = button.gameObject().getInChildren<platform::Text>(true))
        hint.buttonLabel = caption->ref<platform::Text>();
    return hint.ref<HintPanel>();
}

}  // namespace cardova::content
