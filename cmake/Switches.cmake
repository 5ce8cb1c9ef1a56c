# Every build switch of the project lives here.
option(SCOPESHOT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(SCOPESHOT_BUILD_BENCH "Build the benchmarks under bench/" ON)

set(SCOPESHOT_WARNINGS -Wall -Wextra)

if(SCOPESHOT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Headless runs repeat byte for byte: no fused multiply-add contraction that could differ between targets.
add_compile_options(-ffp-contract=off)
