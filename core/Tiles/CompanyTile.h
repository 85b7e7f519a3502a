// A company: its fee counts the companies its owner holds (mode 1) or the dice.
#pragma once

#include <cstdint>

#include "core/Tiles/ObtainableTile.h"

class CompanyTile : public ObtainableTile {
 public:
  // Reads "companyRentMode" and "companyTax" besides the property keys.
  explicit CompanyTile(const DocumentReader& element);

  std::int32_t GetRent(Game& game) const override;

  std::int32_t GetCompanyMode() const { return mode; }
  std::int32_t GetCompanyTax() const { return tax; }

 private:
  std::int32_t mode;
  std::int32_t tax;
};
