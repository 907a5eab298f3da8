#include "acoustics/ClaseReverberacion.h"
#include "model/Rutas.h"

#include <gtest/gtest.h>

#include <string>

namespace kai {
namespace {

TEST(ClaseReverberacion, ByRoundedTime) {
    const std::pair<float, const char*> casos[] = {
        {0.0f, "0"},   {0.04f, "0"},  {0.14f, "0"},  {0.25f, "02"}, // 0,25 → 0,2 (even)
        {0.35f, "02"},                                              // the Single 0,35 lies below the half
        {0.45f, "04"}, {0.62f, "06"}, {0.75f, "08"}, {0.83f, "08"}, {0.87f, "1"},  {0.97f, "1"},
        {-0.5f, "1"},  {1.2f, "1"},   {1.5f, "2"},   {2.5f, "2"},   {3.5f, "4"},   {4.49f, "4"},
        {5.5f, "6"},   {5.7f, "6"},   {6.0f, "6"},   {6.3f, "6"},   {250.0f, "6"},
    };
    for (const auto& [tiempo, clase] : casos)
        EXPECT_EQ(ClaseReverberacion(tiempo), clase) << tiempo;
}

TEST(ArchivoSonido, UnderTheSoundsFolder) {
    const std::string sep(1, kSeparador);
    EXPECT_EQ(ArchivoSonido("/opt/kai" + sep, 0.62f), "/opt/kai" + sep + "Sonidos" + sep + "06.wav");
}

} // namespace
} // namespace kai
