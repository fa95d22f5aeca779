#pragma once

#include "core/ui/base_ui.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/lunvik/interface/events.h"
#include "modes/shared/book/collection_book.h"

namespace Lunvik {

/// The zibbit index: a tab for each variant, every kind in it, in colour once one has reached home. A found kind
/// that is tapped stands on the index's turntable, and in the window's preview.
class LvCollectionPanel : public BaseUI {
public:
    Ref<Shared::CollectionBook> book;
    Ref<Text> collectedTxt;
    Ref<Image> preview;
    Ref<Text> previewName;
    TabIndex currentTab = TabIndex::normal;

    void Open();
    void Close();

    /// The kinds of a tab, in value order: the k-th is 4k plus the tab's variant.
    static std::vector<int> TypesOfTab(TabIndex tab);

private:
    void OnWake() override;
    void OnEnable() override;
    void Choose(int type);
    void TabSelectCallBack(const TabIndexEvent& event);
};

}  // namespace Lunvik
