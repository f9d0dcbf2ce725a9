/*
 * Builds the machines that a new game starts with and maps a location, slot number and generation
 * to enum values. DefaultMachineCatalogue walks kSites and has MakeMachine assemble each record: a
 * Line of balance figures is chosen, either the diamond one or the location's ordinary one, and
 * FiguresOf turns one generation of it into the machine's figures. MachineSlot and MachineOfSlot
 * count onwards from a location's first enum value, so kSites and the numbering of the two enums
 * must change together. Searches elsewhere rely on the order in which the records are laid down.
 */
#include "machines/catalogue/MachineCatalogue.h"

#include <algorithm>
#include <optional>

namespace ferrowind {
namespace {

using enum LOCATION_TYPE;

// What the machines of one location share. firstMachine and firstSlot are the bases from which
// MachineOfSlot and MachineSlot count, so they must name slot 1 and its generation a.
struct Site {
    LOCATION_TYPE location;
    MACHINE_TYPE firstMachine;
    MACHINE_SUB_TYPE firstSlot;
    PRODUCT_TYPE product;
    MONEY_TYPE currency;
    // An event location gets its first machine active from the start; elsewhere that machine
    // begins closed.
    bool isEvent = false;
};

struct Generation {
    double price;
    double consumption;
    double volume;
    double added;
    // Factor from one level's price to the next: 2000 at 1.05 becomes 2100.
    double priceRatio;
};

/// The three generations of a slot, which share their cycle and the growth of their consumption.
struct Line {
    // Ends up as fillingSpeed, by which output is divided: 40 at a cycle of 4 makes 10 a second.
    float cycle;
    double consumptionRatio;
    std::array<Generation, kGenerationsPerSlot> generations;
};

// A slot sold for diamonds. It has its own cycle and consumption growth, while prices and output
// come from kDiamondGenerations, which such slots share.
struct DiamondSlot {
    LOCATION_TYPE location;
    int slotNumber;
    float cycle;
    double consumptionRatio;
};

/// One figure in which a machine departs from its line.
struct Exception {
    MACHINE_TYPE machine;
    // Points to the member to replace, so one table can hold exceptions for different figures.
    double MachineFigures::*figure;
    double value;
};

// clang-format off
constexpr Site kSites[] = {
    {DESERT,   MACHINE_TYPE::MACHINE_DESERT_1a,   MACHINE_SUB_TYPE::DESERT_1,   PRODUCT_TYPE::PRODUCT_A, MONEY_TYPE::MONEY},
    {JUNGLE,   MACHINE_TYPE::MACHINE_JUNGLE_1a,   MACHINE_SUB_TYPE::JUNGLE_1,   PRODUCT_TYPE::PRODUCT_B, MONEY_TYPE::MONEY},
    {SWAMP,    MACHINE_TYPE::MACHINE_SWAMP_1a,    MACHINE_SUB_TYPE::SWAMP_1,    PRODUCT_TYPE::PRODUCT_C, MONEY_TYPE::MONEY},
    {WINTER,   MACHINE_TYPE::MACHINE_WINTER_1a,   MACHINE_SUB_TYPE::WINTER_1,   PRODUCT_TYPE::PRODUCT_D, MONEY_TYPE::MONEY},
    {VOLCANO,  MACHINE_TYPE::MACHINE_VOLCANO_1a,  MACHINE_SUB_TYPE::VOLCANO_1,  PRODUCT_TYPE::PRODUCT_A, MONEY_TYPE::MONEY},
    {OCEAN,    MACHINE_TYPE::MACHINE_OCEAN_1a,    MACHINE_SUB_TYPE::OCEAN_1,    PRODUCT_TYPE::PRODUCT_EVENT,
     MONEY_TYPE::PRODUCT_EVENT, true},
    {ASTEROID, MACHINE_TYPE::MACHINE_ASTEROID_1a, MACHINE_SUB_TYPE::ASTEROID_1, PRODUCT_TYPE::PRODUCT_UNIQ,
     MONEY_TYPE::PRODUCT_UNIQ, true},
};

/// The slots 1 to 9 of the five lasting locations.
constexpr Line kMoneyLines[kSlotsPerLocation] = {
    // cycle, growth   price   energy   volume   added  price ratio
    { 2, 1.004,  {{{   2000,      4,       10,       1, 1.05},
                   { 290000,     10,      140,      10, 1.015},
                   { 1.45e8,     65,     8150,     350, 1.007}}}},
    { 3, 1.0035, {{{  10000,      5,       23,       2, 1.04},
                   { 530000,     14,      250,      25, 1.015},
                   {  2.4e8,     75,    18300,     700, 1.007}}}},
    { 4, 1.003,  {{{  70000,      8,       45,       5, 1.03},
                   {  1.5e6,     20,      550,      50, 1.015},
                   {  6.2e8,    100,    47300,    1200, 1.007}}}},
    { 6, 1.003,  {{{ 200000,     11,      110,      20, 1.03},
                   {    4e6,     27,     2150,     150, 1.013},
                   {  7.5e8,    120,   110500,    2500, 1.007}}}},
    { 9, 1.0025, {{{ 600000,     15,      560,      50, 1.025},
                   {  7.2e6,     35,     5600,     400, 1.012},
                   {    9e8,    450,   270300,    5700, 1.007}}}},
    {15, 1.0021, {{{  3.5e6,     30,     3000,     200, 1.018},
                   {    3e7,     80,    25000,    1100, 1.009},
                   {  1.5e9,    600,   765000,   15000, 1.007}}}},
    {35, 1.0019, {{{  1.5e7,     70,    34000,    1000, 1.015},
                   {    9e7,    125,   144500,    4000, 1.009},
                   {    9e9,    750,   2.75e6,   50000, 1.0065}}}},
    {60, 1.0015, {{{    8e7,    150,   207000,    3000, 1.01},
                   { 2.45e8,    235,   540000,   10000, 1.008},
                   {   2e10,    850,   6.55e6,  250000, 1.0065}}}},
    {90, 1.001,  {{{  2.5e8,    320,   990000,   10000, 1.01},
                   {  8.7e8,    500,  2.127e6,   23000, 1.008},
                   { 1.2e11,   1000,    1.4e7,     1e6, 1.0065}}}},
};

constexpr std::array<Generation, kGenerationsPerSlot> kDiamondGenerations = {{
    {  5,  15,   5000,   5000, 1.03},
    { 93,  25, 505000, 500000, 1.002},
    {207, 181,    2e8,    1e8, 1.001},
}};

// A row here takes precedence over the ordinary line. Desert slot 4 would otherwise have the
// fourth money line, with an initial price of 200000; with this row it is 5 diamonds.
constexpr DiamondSlot kDiamondSlots[] = {
    {DESERT,  4,  6, 1.005},
    {JUNGLE,  7, 35, 1.0019},
    {WINTER,  6, 15, 1.005},
    {VOLCANO, 6, 15, 1.005},
};

// The consumption column is 0 throughout, so these machines add nothing to the energy total.
constexpr Line kOceanLines[kSlotsPerLocation] = {
    { 2, 1.004,  {{{    40, 0,      4,     3, 1.07},   { 50000, 0,     190,    10, 1.01},   {2.076e7, 0,  12000,    350, 1.007}}}},
    { 3, 1.0035, {{{    60, 0,     18,     2, 1.07},   { 80000, 0,     400,    20, 1.01},   {  4.2e7, 0,  52000,   1000, 1.007}}}},
    { 4, 1.003,  {{{  2000, 0,     76,     5, 1.04},   {160000, 0,     960,    40, 1.01},   {    9e7, 0, 140000,   2500, 1.007}}}},
    { 6, 1.003,  {{{ 40000, 0,    285,    20, 1.02},   {600000, 0,    2720,   100, 1.01},   {  1.2e8, 0, 320000,   6500, 1.007}}}},
    { 9, 1.0025, {{{800000, 0,    985,   115, 1.005},  { 1.5e6, 0,   12840,   200, 1.01},   {  2.9e8, 0, 520000,  11000, 1.007}}}},
    {15, 1.005,  {{{   4e6, 0,   2850,   450, 1.0025}, {   7e6, 0,   47680,   620, 1.01},   {  1.5e9, 0,  1.7e6,  33000, 1.007}}}},
    {35, 1.0019, {{{ 3.5e7, 0,  19500,  1200, 1.001},  {   4e7, 0,  142500,  2500, 1.0088}, { 1.1e10, 0,  7.5e6, 160000, 1.007}}}},
    {60, 1.0015, {{{   2e8, 0,  97800,  4800, 1.002},  { 2.5e8, 0,  650000,  8000, 1.0088}, {   5e10, 0, 3.54e7, 750000, 1.007}}}},
    {90, 1.001,  {{{ 8.5e8, 0, 540000, 30000, 1.002},  {1.05e9, 0, 3.985e6, 45000, 1.0088}, { 2.2e11, 0, 1.04e8,  2.1e6, 1.007}}}},
};

// Applied after the line has filled the figures. The first row, for example, gives the desert's
// first machine an initial price of 1000 where the first money line has 2000.
constexpr Exception kExceptions[] = {
    {MACHINE_TYPE::MACHINE_DESERT_1a,  &MachineFigures::initialPrice,             1000},
    {MACHINE_TYPE::MACHINE_WINTER_2c,  &MachineFigures::initialEnergyConsumption,   70},
    {MACHINE_TYPE::MACHINE_VOLCANO_2c, &MachineFigures::initialEnergyConsumption,   70},
    {MACHINE_TYPE::MACHINE_VOLCANO_4c, &MachineFigures::priceCoefficient,         1.07},
};
// clang-format on

/// The desert has a place for this slot but no machine; its later slots each take the line before their own.
constexpr int kEmptyDesertSlot = 7;

/// Its prices, output and cycle come from the balance tables.
constexpr MachineDefinition kMainMachine = {
    .machineType = MACHINE_TYPE::MAIN_MACHINE_DESERT_001,
    .subType = MACHINE_SUB_TYPE::MAIN,
    .location = DESERT,
    .productType = PRODUCT_TYPE::PRODUCT_A,
    .moneyType = MONEY_TYPE::MONEY,
    .figures = {.initialPrice = 350, .fillingMaxVolume = 1, .addedProduct = 1},
};

// Null for a location without a row in kSites; MachineSlot and MachineOfSlot turn that into NONE.
const Site* FindSite(LOCATION_TYPE location) {
    const auto* site = std::ranges::find(kSites, location, &Site::location);
    return site == std::end(kSites) ? nullptr : site;
}

/// Each slot is worth fifty times the one before. Every figure is one operation on exact operands, and so the
/// double nearest to its decimal value.
Line AsteroidLine(int slotNumber) {
    double scale = 1;
    // The scale stays an exact whole number: 2500 for slot 3, and 50 to the eighth power, about
    // 3.9e13, for slot 9.
    for (int slot = 1; slot < slotNumber; ++slot) scale *= 50;
    // The base changes after slot 2: slot 2 gives 9000 * 50 = 450000, slot 3 gives 9250 * 2500 =
    // 23125000.
    const double priceB = (slotNumber <= 2 ? 9000 : 9250) * scale;

    // Only the cycle and the consumption growth are kept from the ocean's line; the generations
    // are replaced.
    Line line = kOceanLines[slotNumber - 1];
    line.generations = {{
        {10 * scale, 0, 2 * scale, 2 * scale, 1.07},
        {priceB, 0, priceB / 20, priceB / 10, 1.06},
        {priceB * 1.35e10, 0, priceB * 6.75e8, priceB * 2.025e9, 1.04},
    }};
    return line;
}

// Empty when the slot is not sold for diamonds. MakeMachine uses the answer twice, for the line
// and for the currency.
std::optional<Line> DiamondLine(LOCATION_TYPE location, int slotNumber) {
    for (const DiamondSlot& slot : kDiamondSlots) {
        if (slot.location == location && slot.slotNumber == slotNumber) {
            return Line{slot.cycle, slot.consumptionRatio, kDiamondGenerations};
        }
    }
    return std::nullopt;
}

// The slot number must be 1 to 9, as it indexes the tables unchecked. Desert slots 8 and 9 read
// the seventh and eighth money lines, with cycles of 35 and 60, so the desert does not use the
// ninth.
Line OrdinaryLine(LOCATION_TYPE location, int slotNumber) {
    if (location == ASTEROID) return AsteroidLine(slotNumber);
    if (location == OCEAN) return kOceanLines[slotNumber - 1];
    const bool isShifted = location == DESERT && slotNumber > kEmptyDesertSlot;
    return kMoneyLines[slotNumber - (isShifted ? 2 : 1)];
}

// The generation must be 0 to 2. The type serves only to find the rows of kExceptions that
// overwrite a copied figure.
MachineFigures FiguresOf(MACHINE_TYPE type, const Line& line, int generation) {
    const Generation& row = line.generations[static_cast<std::size_t>(generation)];
    MachineFigures figures = {
        .initialPrice = row.price,
        .initialEnergyConsumption = row.consumption,
        .fillingMaxVolume = row.volume,
        .fillingSpeed = line.cycle,
        .addedProduct = row.added,
        .priceCoefficient = row.priceRatio,
        .energyConsumptionCoefficient = line.consumptionRatio,
    };
    for (const Exception& exception : kExceptions) {
        if (exception.machine == type) figures.*exception.figure = exception.value;
    }
    return figures;
}

SecondaryMachine MakeMachine(const Site& site, int slotNumber, int generation) {
    const MACHINE_TYPE type = MachineOfSlot(site.location, slotNumber, generation);
    const bool isLast = generation == kGenerationsPerSlot - 1;
    const std::optional<Line> diamondLine = DiamondLine(site.location, slotNumber);
    const MachineDefinition definition = {
        .machineType = type,
        .machineNextLVL = isLast ? type : MachineOfSlot(site.location, slotNumber, generation + 1),
        .subType = MachineSlot(site.location, slotNumber),
        .location = site.location,
        .slotNumber = slotNumber,
        .generation = generation,
        .productType = site.product,
        .moneyType = diamondLine ? MONEY_TYPE::DIAMOND : site.currency,
        .figures = FiguresOf(type, diamondLine.value_or(OrdinaryLine(site.location, slotNumber)), generation),
    };
    const bool isGiven = site.isEvent && type == site.firstMachine;
    // The mining type follows from the generation alone: c is ACTIVE, a and b are PASSIVE.
    return {definition, isLast ? MINING_TYPE::ACTIVE : MINING_TYPE::PASSIVE,
            isGiven ? MACHINE_STATE::ACTIVE : MACHINE_STATE::CLOSED};
}

}  // namespace

// Lays the records down in the order that lookups need. GetSecondaryMachine falls back to index 0,
// the main machine, and FirstOfEachSlot could return a slot twice if its generations were not next
// to each other.
MachineCatalogue DefaultMachineCatalogue() {
    MachineCatalogue catalogue;
    // Seven locations of nine slots with three generations make 189; less the empty desert slot
    // that is 186, and with the main machine 187, the size in the header. A new location needs
    // that size raised, or at() throws.
    std::size_t count = 0;
    catalogue.at(count++) = {kMainMachine, MINING_TYPE::PASSIVE, MACHINE_STATE::ACTIVE};
    for (const Site& site : kSites) {
        for (int slotNumber = 1; slotNumber <= kSlotsPerLocation; ++slotNumber) {
            if (site.location == DESERT && slotNumber == kEmptyDesertSlot) continue;
            for (int generation = 0; generation < kGenerationsPerSlot; ++generation) {
                catalogue.at(count++) = MakeMachine(site, slotNumber, generation);
            }
        }
    }
    return catalogue;
}

// The numbering skips one value between slots 6 and 7: slot 6 is the first slot plus 5, slot 7 the
// first slot plus 7. The slot number itself is not checked.
MACHINE_SUB_TYPE MachineSlot(LOCATION_TYPE location, int slotNumber) {
    constexpr int kFirstSlotAfterGap = 7;
    const Site* site = FindSite(location);
    if (!site) return MACHINE_SUB_TYPE::NONE;
    const int offset = slotNumber < kFirstSlotAfterGap ? slotNumber - 1 : slotNumber;
    return static_cast<MACHINE_SUB_TYPE>(EnumValue(site->firstSlot) + offset);
}

// Slots lie 10 apart and generations 2 apart in the enum, so generation 2 of slot 2 is the first
// machine plus 10 plus 4. The catalogue is not consulted.
MACHINE_TYPE MachineOfSlot(LOCATION_TYPE location, int slotNumber, int generation) {
    constexpr int kSlotStride = 10;
    constexpr int kGenerationStride = 2;
    const Site* site = FindSite(location);
    if (!site) return MACHINE_TYPE::NONE;
    const int offset = (slotNumber - 1) * kSlotStride + generation * kGenerationStride;
    return static_cast<MACHINE_TYPE>(EnumValue(site->firstMachine) + offset);
}

}  // namespace ferrowind
