// The site's entry: the game in the page and nothing else, so the module a
// phone downloads carries no scripted player, scene check or iostreams (the
// test module, web_main.cpp, has them). Its scene data is the site's package.
#include "app/web_page.h"

int main() { return app::runPage("assets", "oneroom.prefs"); }
