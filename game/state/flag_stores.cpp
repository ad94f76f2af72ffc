#include "game/state/flag_stores.h"

namespace game {
namespace {

template <class Store>
void keepFirstStore(Store& self) {
    if (Store::Instance() == &self) {
        self.engine().keepAcrossLoads(self.gameObject());
    } else {
        self.engine().destroy(self.gameObject());
    }
}

template <class Store>
bool read(int index) {
    Store* s = Store::Instance();
    return s && index >= 0 && index < static_cast<int>(s->flags.size()) && s->flags[index];
}

template <class Store>
void write(int index, bool value) {
    Store* s = Store::Instance();
    if (s && index >= 0 && index < static_cast<int>(s->flags.size())) s->flags[index] = value;
}

}  // namespace

void FlagManager::awake() { keepFirstStore(*this); }
void GdManager::awake() { keepFirstStore(*this); }

bool flag(int index) { return read<FlagManager>(index); }
std::string playedRoom() {
    const FlagManager* s = FlagManager::Instance();
    return s ? s->room : kFirstRoom;
}
void setFlag(int index, bool value) { write<FlagManager>(index, value); }
bool consent(int index) { return read<GdManager>(index); }
void setConsent(int index, bool value) { write<GdManager>(index, value); }

}  // namespace game
