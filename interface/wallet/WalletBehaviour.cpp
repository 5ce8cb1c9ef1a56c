/*
 * Writes the stored gold into a label at creation and whenever Refresh is called, as
 * GoldStore::Add does through the shared instance after it has stored a new total.
 */
#include "interface/wallet/WalletBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "framework/util/Utility.h"
#include "interface/wallet/GoldStore.h"

void WalletBehaviour::Refresh() {
    if (engine::ui::Text* text = m_text.Get()) text->SetContent(Utility::FormatThousands(GoldStore::Get()));
}

bool WalletBehaviour::Execute() { return true; }

void WalletBehaviour::Awake() {
    instance = this;
    ButtonBehaviour::Awake();
    if (engine::GameObject* own = GameObject()) m_text = own->GetComponentInChildren<engine::ui::Text>(true);
    // Has to follow the label search: before it, m_text may be empty and nothing would show.
    Refresh();
}

void WalletBehaviour::OnDestroy() {
    ButtonBehaviour::OnDestroy();
    if (instance.Raw() == this) instance = nullptr;
}

SCOPESHOT_COMPONENT(WalletBehaviour, ButtonBehaviour) {}
