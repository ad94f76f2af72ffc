#include "game/state/flag_stores.h"

namespace game {
namespace {

template <class Store>
void keepFirstStore(Store& self) {
    if (Store::Instance(self.engine()) == &self) {
        self.engine().keepAcrossLoads(self.gameObject());
    } else {
        self.engine().destroy(self.gameObject());
    }
}

template <class Store>
bool read(engine::Engine& e, int index) {
    Store* s = Store::Instance(e);
    return s && index >= 0 && index < static_cast<int>(s->flags.size()) && s->flags[index];
}

template <class Store>
void write(engine::Engine& e, int index, bool value) {
    Store* s = Store::Instance(e);
    if (s && index >= 0 && index < static_cast<int>(s->flags.size())) s->flags[index] = value;
}

}  // namespace

void FlagManager::awake() { keepFirstStore(*this); }
void GdManager::awake() { keepFirstStore(*this); }

bool flag(engine::Engine& e, int index) { return read<FlagManager>(e, index); }
std::string playedRoom(engine::Engine& run) {
    const FlagManager* s = FlagManager::Instance(run);
    return s ? s->room : kFirstRoom;
}
void setFlag(engine::Engine& e, int index, bool value) { write<FlagManager>(e, index, value); }
bool consent(engine::Engine& e, int index) { return read<GdManager>(e, index); }
void setConsent(engine::Engine& e, int index, bool value) { write<GdManager>(e, index, value); }

}  // namespace game
