<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>tarvik</name>
    <message>
        <source>Allowable axial load of a pile from SPT blow counts by the Aoki-Velloso method.
Qt&apos;s standard window options (-style, -platform, -reverse, …) are accepted too.</source>
        <translation>Carga axial admissível de uma estaca a partir dos golpes do SPT pelo método Aoki-Velloso.
As opções de janela padrão do Qt (-style, -platform, -reverse, …) também são aceitas.</translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation>Mostra a ajuda das opções da linha de comando.</translation>
    </message>
    <message>
        <source>A project (.tarvik), borehole CSV (.csv) or AGS4 (.ags) file to open in the capacity-by-depth window.</source>
        <translation>Um arquivo de projeto (.tarvik), de sondagens CSV (.csv) ou AGS4 (.ags) a abrir na janela de capacidade por profundidade.</translation>
    </message>
</context>
<context>
    <name>tarvik::DepthWindowLoader</name>
    <message>
        <source>The capacity-by-depth window could not be loaded from %1.
%2</source>
        <translation>Não foi possível carregar a janela de capacidade por profundidade de %1.
%2</translation>
    </message>
</context>
<context>
    <name>tarvik::Language</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>tarvik::MainWindow</name>
    <message>
        <source>Pile diagram</source>
        <translation>Desenho da estaca</translation>
    </message>
    <message>
        <source>Capacity by &amp;depth…</source>
        <translation>&amp;Capacidade por profundidade…</translation>
    </message>
    <message>
        <source>The inputs changed since the last Run; Run again (F5) to update.</source>
        <translation>Os dados mudaram desde o último Run; execute Run de novo (F5) para atualizar.</translation>
    </message>
    <message>
        <source>The user guide could not be opened in a browser.
It is at:
%1</source>
        <translation>Não foi possível abrir o guia do usuário em um navegador.
Ele está em:
%1</translation>
    </message>
</context>
<context>
    <name>tarvik::WholeFile</name>
    <message>
        <source>%1 GiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than %1, the largest file Tarvik reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is already open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a symbolic link to a file that does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system accepted no more data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file was written, but the folder could not be saved to the disk (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::BoreholeListModel</name>
    <message>
        <source>No layers yet: this borehole cannot be computed.</source>
        <translation>Ainda sem camadas: esta sondagem não pode ser calculada.</translation>
    </message>
    <message>
        <source>Layer %1, %2: %3. Results stop above it.</source>
        <translation>Camada %1, %2: %3. Os resultados param acima dela.</translation>
    </message>
    <message>
        <source>soil</source>
        <translation>solo</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::BoreholeModel</name>
    <message>
        <source>The log stops above %1 (the soil mapping says so): the methods do not apply in it</source>
        <translation>O perfil para acima de %1 (assim diz o mapeamento de solos): os métodos não se aplicam nele</translation>
    </message>
    <message>
        <source>The log stops above %1 (%2): the methods do not apply in it</source>
        <translation>O perfil para acima de %1 (%2): os métodos não se aplicam nele</translation>
    </message>
    <message>
        <source>%1 reads as a soil now: type it again</source>
        <translation>%1 agora é lido como um solo: digite-o de novo</translation>
    </message>
    <message>
        <source>No soil given</source>
        <translation>Nenhum solo informado</translation>
    </message>
    <message>
        <source>No N given</source>
        <translation>Nenhum N informado</translation>
    </message>
    <message>
        <source>N must be 0 or more</source>
        <translation>N deve ser 0 ou mais</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; não é um número</translation>
    </message>
    <message>
        <source>Read from &quot;%1&quot;</source>
        <translation>Lido de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Line %1 of the imported file</source>
        <translation>Linha %1 do arquivo importado</translation>
    </message>
    <message>
        <source>Layer %1 covers %2 to %1 m</source>
        <translation>A camada %1 vai de %2 a %1 m</translation>
    </message>
    <message>
        <source>Depth (m)</source>
        <translation>Prof. (m)</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>N (blows)</source>
        <translation>N (golpes)</translation>
    </message>
    <message>
        <source>Edit soil of layer %1</source>
        <translation>Editar solo da camada %1</translation>
    </message>
    <message>
        <source>Edit N of layer %1</source>
        <translation>Editar N da camada %1</translation>
    </message>
    <message>
        <source>Rename borehole</source>
        <translation>Renomear sondagem</translation>
    </message>
    <message>
        <source>Add layer</source>
        <translation>Adicionar camada</translation>
    </message>
    <message>
        <source>Add %1 layers</source>
        <translation>Adicionar %1 camadas</translation>
    </message>
    <message>
        <source>Remove layer</source>
        <translation>Remover camada</translation>
    </message>
    <message>
        <source>Remove %1 layers</source>
        <translation>Remover %1 camadas</translation>
    </message>
    <message>
        <source>rows after layer %1 were left out: a borehole has at most %1 layers</source>
        <translation>as linhas após a camada %1 foram deixadas de fora: uma sondagem tem no máximo %1 camadas</translation>
    </message>
    <message>
        <source>layer %1, %2: %3</source>
        <translation>camada %1, %2: %3</translation>
    </message>
    <message>
        <source>soil</source>
        <translation>solo</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>columns to the right of N were left out</source>
        <translation>as colunas à direita de N foram deixadas de fora</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Clear cells</source>
        <translation>Limpar células</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::CapacityChartView</name>
    <message>
        <source>Allowable load against depth</source>
        <translation>Carga admissível por profundidade</translation>
    </message>
    <message>
        <source>Target load</source>
        <translation>Carga de projeto</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::CapacityText</name>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The borehole has no layers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A borehole has at most %1 layers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer %1: soil code %2 is none of the %3 soils.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer %1: N must be a number of 0 or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pile section needs its size (or perimeter U and area Ap) above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety factor FS must be above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No method is chosen: choose at least one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The N cap must be above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The structural working load must be above 0 kN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 1975 factors have no pair for %1 piles: choose the current factors, or a %2 pile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 piles with the current factors need a diameter or side (F1 = %2 + D/%3): give it, or choose the 1975 factors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pile is so large that the results leave the range of numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer %1: N %2 is too large: the results leave the range of numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety factor FS %1 is too small: the allowable loads leave the range of numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results could not be computed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no row at %1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no row at %1 and %2 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the source gives no point coefficient for a tip in %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the current F1/F2 table (Cintra and Aoki 2010) has no value for the pile type %2: not computed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Décourt (1996) gives no alpha and beta for the pile type %2: not computed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the pile type %2 is none of the method&apos;s families (precast concrete and steel, Franki, bored, root): not computed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not computed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::DepthDocument</name>
    <message>
        <source>New borehole</source>
        <translation>Nova sondagem</translation>
    </message>
    <message>
        <source>Remove borehole %1</source>
        <translation>Remover sondagem %1</translation>
    </message>
    <message>
        <source>Change pile and method settings</source>
        <translation>Alterar estaca e métodos</translation>
    </message>
    <message>
        <source>Change target load</source>
        <translation>Alterar carga de projeto</translation>
    </message>
    <message>
        <source>Change soil mapping</source>
        <translation>Alterar mapeamento de solos</translation>
    </message>
    <message>
        <source>Change project properties</source>
        <translation>Alterar propriedades do projeto</translation>
    </message>
    <message>
        <source>No results: %1 does not read as a number yet.</source>
        <translation>Sem resultados: %1 ainda não é lido como número.</translation>
    </message>
    <message>
        <source>No results: %1: %2.</source>
        <translation>Sem resultados: %1: %2.</translation>
    </message>
    <message>
        <source>Layer %1 (%2 to %1 m), %3: %4.</source>
        <translation>Camada %1 (%2 a %1 m), %3: %4.</translation>
    </message>
    <message>
        <source>soil</source>
        <translation>solo</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>The borehole has no layers yet: paste a log copied from a spreadsheet (Ctrl+V) or add layers (Ctrl+L).</source>
        <translation>A sondagem ainda não tem camadas: cole um perfil copiado de uma planilha (Ctrl+V) ou adicione camadas (Ctrl+L).</translation>
    </message>
    <message>
        <source>No results: there is no readable layer above it.</source>
        <translation>Sem resultados: não há camada legível acima dela.</translation>
    </message>
    <message>
        <source>No %1 results: %2 %3 does not use those factors.</source>
        <translation>Sem resultados de %1: %2 %3 não usa esses fatores.</translation>
    </message>
    <message>
        <source>No %1 results: %2 %3 do not use those factors.</source>
        <translation>Sem resultados de %1: %2 %3 não usam esses fatores.</translation>
    </message>
    <message>
        <source>No results: %1</source>
        <translation>Sem resultados: %1</translation>
    </message>
    <message>
        <source>Results are computed from the layers above it only (down to %1 m).</source>
        <translation>Os resultados são calculados somente com as camadas acima dela (até %1 m).</translation>
    </message>
    <message>
        <source>layer %1: %2</source>
        <translation>camada %1: %2</translation>
    </message>
    <message>
        <source>it has no layers.</source>
        <translation>ela não tem camadas.</translation>
    </message>
    <message>
        <source>Layer %1, %2: %3. The results come from the layers above it only.</source>
        <translation>Camada %1, %2: %3. Os resultados vêm somente das camadas acima dela.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Borehole %1, layer %2, %3: %4.
Correct the cell first: nothing was written.</source>
        <translation>Sondagem %1, camada %2, %3: %4.
Corrija a célula primeiro: nada foi gravado.</translation>
    </message>
    <message>
        <source>Borehole %1 has no layers: give it some or remove it. Nothing was written.</source>
        <translation>A sondagem %1 não tem camadas: adicione camadas ou remova-a. Nada foi gravado.</translation>
    </message>
    <message>
        <source>Borehole %1: %2
Nothing was written.</source>
        <translation>Sondagem %1: %2
Nada foi gravado.</translation>
    </message>
    <message>
        <source>Choose the boreholes of the site</source>
        <translation>Escolher as sondagens do terreno</translation>
    </message>
    <message>
        <source>No site values: %1 does not read as a number yet.</source>
        <translation>Sem valores do terreno: %1 ainda não é lido como número.</translation>
    </message>
    <message>
        <source>No %1 site values: %2</source>
        <translation>Sem valores do terreno de %1: %2</translation>
    </message>
    <message>
        <source>No site values: %1</source>
        <translation>Sem valores do terreno: %1</translation>
    </message>
    <message>
        <source>%1 (layer %2, %3: %4)</source>
        <translation>%1 (camada %2, %3: %4)</translation>
    </message>
    <message>
        <source>%1 (no layers)</source>
        <translation>%1 (sem camadas)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No site values: no borehole of the site can be computed.</source>
        <translation>Sem valores do terreno: nenhuma sondagem do terreno pode ser calculada.</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::DepthReport</name>
    <message>
        <source>Governing allowable load (kN)</source>
        <translation type="unfinished">Carga admissível determinante (kN)</translation>
    </message>
    <message>
        <source>Tip depth (m)</source>
        <translation type="unfinished">Profundidade da ponta (m)</translation>
    </message>
    <message>
        <source>Target %1 kN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::DepthText</name>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number here: the decimal separator is &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; looks like a refusal (blows/cm); give the blow count N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation type="unfinished">&quot;%1&quot; não é um número</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground level: %1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinates: x %1 m, y %2 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinates: x %1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinates: y %1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final depth: %1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water: %1 m below ground level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reaches %2 kN at %3 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %3 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, falls below at %1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, falls below between %1 and %2 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and at %1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and between %1 and %2 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, recommended %1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, but not again at %1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, but not again between %1 and %2 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> nor at %1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> nor between %1 and %2 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, and no tip keeps it for the %1 m below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not reach %2 kN within %3 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not reach it within %2 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pile type: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section: circle, diameter D = %1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section: square, side B = %1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section: perimeter U = %1 m, point area Ap = %2 m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter or side: %1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U = %1 m, Ap = %2 m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global safety factor FS: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 point N: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at the tip (layer L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the layer below the tip (L + 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 F1/F2: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1975 pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 N cap: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base cleaning: specified and checked (the 1.25 Rl limit of NBR 6122 does not apply)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base cleaning: not declared (allowable load at most 1.25 Rl, NBR 6122)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structural working load: %1 kN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structural working load: not known, not checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer i covers depth i−1 to i m and carries the SPT N measured at i m; a tip at L m sits in layer L. Loads in kN, lengths in m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aoki-Velloso: Rl = Σ U·(α/100)·K·N/F2·1 m over layers 1 to L; Rp = K·N·Ap/F1 with the K and N of the tip&apos;s layer L (or of the layer below it, as set); N capped as set in both; K in kPa, α in %; R = Rl + Rp; Pa = R/FS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Décourt-Quaresma: Rp = α·C·Np·Ap with Np the mean N (uncapped) of the layers L−1, L and L+1 that exist; Rl = 10·(NL/3 + 1)·U·Σβ·1 m with NL the mean of N clipped to [3, cap] over layers 1 to L−2 (1 to L when L ≤ 2), the cap 50 for precast, steel, Franki, omega and bentonite-bored piles and 15 for Strauss, bored, CFA, root and injected piles; Pa = R/FS, and with partial factors Pa = Rp/4 + Rl/1.3. The point N rule, the factor set and the N cap above apply to Aoki-Velloso only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teixeira: Rp = α·Np·Ap with α (kPa) by the tip&apos;s soil and the pile family, Np the mean N of the tests from 4D above the tip to 1D below it; Rl = β·NL·U·L with β (kPa) by pile family, NL the mean N of layers 1 to L and L the metres of them that bear; no N cap, rows outside 4 &lt; N &lt; 40 flagged; Pa = R/FS, and for bored piles Pa = Rp/4 + Rl/1.5. A pile type or tip soil the method has no coefficient for gets no row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sources: Aoki and Velloso (1975); Aoki (1985); Aoki and Alonso (1991); Velloso and Lopes, Fundações; Décourt and Quaresma (1978); Décourt (1982); Décourt (1996); Teixeira (1996); Cintra and Aoki, Fundações por estacas (2010). Practice varies in which N is taken at the point and in N caps: check the settings above against the rules you follow.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::DepthWindow</name>
    <message>
        <source>Capacity by depth</source>
        <translation>Capacidade por profundidade</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>Start a new project in a window of its own</source>
        <translation>Iniciar um novo projeto em uma janela própria</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open a project, CSV or AGS4 file</source>
        <translation>Abrir um arquivo de projeto, CSV ou AGS4</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>Salvar o projeto</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salvar &amp;como…</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Salvar o projeto com um novo nome</translation>
    </message>
    <message>
        <source>&amp;Import Boreholes…</source>
        <translation>&amp;Importar sondagens…</translation>
    </message>
    <message>
        <source>Add the boreholes of a CSV, AGS4 or project file</source>
        <translation>Adicionar as sondagens de um arquivo CSV, AGS4 ou de projeto</translation>
    </message>
    <message>
        <source>Export Results as &amp;CSV…</source>
        <translation>&amp;Exportar resultados em CSV…</translation>
    </message>
    <message>
        <source>Write the results of every borehole to a CSV file</source>
        <translation>Gravar os resultados de todas as sondagens em um arquivo CSV</translation>
    </message>
    <message>
        <source>Export &amp;PDF Report…</source>
        <translation>Exportar relatório &amp;PDF…</translation>
    </message>
    <message>
        <source>Write the design report of the project or of the current borehole</source>
        <translation>Gravar o relatório de cálculo do projeto ou da sondagem atual</translation>
    </message>
    <message>
        <source>Edit the project&apos;s title block: client, job number, site, engineer, checker, revision and date</source>
        <translation>Editar o carimbo do projeto: cliente, número do trabalho, terreno, engenheiro, verificador, revisão e data</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fechar esta janela</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guia do usuário</translation>
    </message>
    <message>
        <source>Open this window&apos;s chapter of the user guide</source>
        <translation>Abrir o capítulo desta janela no guia do usuário</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Undo the last edit</source>
        <translation>Desfazer a última edição</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Redo the edit last undone</source>
        <translation>Refazer a última edição desfeita</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the selected cells as tab-separated text</source>
        <translation>Copiar as células selecionadas como texto separado por tabulações</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Paste soil and N columns copied from a spreadsheet</source>
        <translation>Colar colunas de solo e N copiadas de uma planilha</translation>
    </message>
    <message>
        <source>Clear Cell&amp;s</source>
        <translation>Li&amp;mpar células</translation>
    </message>
    <message>
        <source>Empty the selected soil and N cells</source>
        <translation>Esvaziar as células de solo e N selecionadas</translation>
    </message>
    <message>
        <source>Add &amp;Layer</source>
        <translation>&amp;Adicionar camada</translation>
    </message>
    <message>
        <source>Add a layer at the bottom of the borehole</source>
        <translation>Adicionar uma camada na base da sondagem</translation>
    </message>
    <message>
        <source>Remo&amp;ve Last Layer</source>
        <translation>Remover úl&amp;tima camada</translation>
    </message>
    <message>
        <source>Remove the bottom layer of the borehole</source>
        <translation>Remover a camada da base da sondagem</translation>
    </message>
    <message>
        <source>New &amp;Borehole</source>
        <translation>&amp;Nova sondagem</translation>
    </message>
    <message>
        <source>Add an empty borehole to the project</source>
        <translation>Adicionar uma sondagem vazia ao projeto</translation>
    </message>
    <message>
        <source>Remove Bore&amp;hole</source>
        <translation>Remo&amp;ver sondagem</translation>
    </message>
    <message>
        <source>Remove the current borehole from the project</source>
        <translation>Remover a sondagem atual do projeto</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Arquivos &amp;recentes</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Target load depths</source>
        <translation>Profundidades da carga de projeto</translation>
    </message>
    <message>
        <source>Results per tip depth</source>
        <translation>Resultados por profundidade da ponta</translation>
    </message>
    <message>
        <source>Results per tip &amp;depth (kN)</source>
        <translation>Resultados por profundidade da ponta (&amp;kN)</translation>
    </message>
    <message>
        <source>Borehole</source>
        <translation>Sondagem</translation>
    </message>
    <message>
        <source>S&amp;ite</source>
        <translation>&amp;Terreno</translation>
    </message>
    <message>
        <source>Boreholes</source>
        <translation>Sondagens</translation>
    </message>
    <message>
        <source>B&amp;oreholes</source>
        <translation>&amp;Sondagens</translation>
    </message>
    <message>
        <source>&amp;Borehole name</source>
        <translation>&amp;Nome da sondagem</translation>
    </message>
    <message>
        <source>Borehole name</source>
        <translation>Nome da sondagem</translation>
    </message>
    <message>
        <source>La&amp;yers (soil of each metre, N at its bottom)</source>
        <translation>Camadas (solo de cada metro, N na &amp;base)</translation>
    </message>
    <message>
        <source>Site investigation: %1</source>
        <translation>Investigação do terreno: %1</translation>
    </message>
    <message>
        <source>Client: %1</source>
        <translation>Cliente: %1</translation>
    </message>
    <message>
        <source>Layers of borehole %1</source>
        <translation>Camadas da sondagem %1</translation>
    </message>
    <message>
        <source>A borehole needs a name: the name was left as it was.</source>
        <translation>Uma sondagem precisa de um nome: o nome ficou como estava.</translation>
    </message>
    <message>
        <source>Rename Borehole</source>
        <translation>Renomear sondagem</translation>
    </message>
    <message>
        <source>Another borehole of this project is already named %1: the name was left as it was.</source>
        <translation>Outra sondagem deste projeto já se chama %1: o nome ficou como estava.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Paste goes into the borehole table: click a cell first</source>
        <translation>Colar vai para a tabela da sondagem: clique em uma célula primeiro</translation>
    </message>
    <message>
        <source>Some pasted cells could not be read:
%1

They are marked in the table; results stop above the first of them.</source>
        <translation>Algumas células coladas não puderam ser lidas:
%1

Elas estão marcadas na tabela; os resultados param acima da primeira delas.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>%1 (imported)</source>
        <translation>%1 (importado)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>%1[*] — Capacity by depth — Tarvik</source>
        <translation>%1[*] — Capacidade por profundidade — Tarvik</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvo</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sem-titulo</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>Tarvik projects (*.tarvik)</source>
        <translation>Projetos do Tarvik (*.tarvik)</translation>
    </message>
    <message>
        <source>… and more errors, not listed.</source>
        <translation>… e mais erros, não listados.</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>Abrindo %1…</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>%1 importado</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importando %1…</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importar %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2
Any earlier file there is unchanged.</source>
        <translation>Não foi possível gravar %1: %2
Um arquivo anterior nesse lugar não foi alterado.</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>%1 gravado</translation>
    </message>
    <message>
        <source>The user guide could not be opened in a browser.
It is at:
%1</source>
        <translation>Não foi possível abrir o guia do usuário em um navegador.
Ele está em:
%1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Projects and boreholes</source>
        <translation>Projetos e sondagens</translation>
    </message>
    <message>
        <source>Import Boreholes</source>
        <translation>Importar sondagens</translation>
    </message>
    <message>
        <source>Borehole files</source>
        <translation>Arquivos de sondagens</translation>
    </message>
    <message>
        <source>results</source>
        <translation>resultados</translation>
    </message>
    <message>
        <source>Export Results as CSV</source>
        <translation>Exportar resultados em CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>report</source>
        <translation>relatorio</translation>
    </message>
    <message>
        <source>Export PDF Report</source>
        <translation>Exportar relatório PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Project Prop&amp;erties…</source>
        <translation>Propriedades do pro&amp;jeto…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::DesktopDepthPrompts</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation>Salvar as alterações em %1 antes de fechar?</translation>
    </message>
    <message>
        <source>Your changes are lost if you do not save them.</source>
        <translation>Suas alterações serão perdidas se você não as salvar.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Save</source>
        <translation>&amp;Não salvar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>All %1 boreholes</source>
        <translation>Todas as %1 sondagens</translation>
    </message>
    <message>
        <source>Import boreholes</source>
        <translation>Importar sondagens</translation>
    </message>
    <message>
        <source>%1 holds %2 boreholes. Import:</source>
        <translation>%1 contém %2 sondagens. Importar:</translation>
    </message>
    <message>
        <source>The current borehole (%1)</source>
        <translation>A sondagem atual (%1)</translation>
    </message>
    <message>
        <source>Export PDF Report</source>
        <translation>Exportar relatório PDF</translation>
    </message>
    <message>
        <source>The report shows:</source>
        <translation>O relatório mostra:</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::FileFormats</name>
    <message>
        <source>Borehole CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AGS4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvik projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::Governing</name>
    <message>
        <source>R/FS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>partial factors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.25 Rl (bored)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>structural</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::ImportSummaryDialog</name>
    <message>
        <source>Import %1</source>
        <translation>Importar %1</translation>
    </message>
    <message numerus="yes">
        <source>%n borehole(s) read</source>
        <translation>
            <numerusform>%n sondagem lida</numerusform>
            <numerusform>%n sondagens lidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n error(s): each refuses its borehole; the others are imported)</source>
        <translation>
            <numerusform>(%n erro: ele recusa a sua sondagem; as outras são importadas)</numerusform>
            <numerusform>(%n erros: cada um recusa a sua sondagem; as outras são importadas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation>Lidas: %1</translation>
    </message>
    <message>
        <source>… and more errors, not listed.</source>
        <translation>… e mais erros, não listados.</translation>
    </message>
    <message>
        <source>&amp;Details:</source>
        <translation>&amp;Detalhes:</translation>
    </message>
    <message>
        <source>These soil texts name none of the soils. Choose what each is, for this and later imports of the project; a text left unmapped refuses its borehole.</source>
        <translation>Estes textos de solo não nomeiam nenhum dos solos. Escolha o que cada um é, para esta e as próximas importações do projeto; um texto deixado sem mapeamento recusa a sua sondagem.</translation>
    </message>
    <message>
        <source>(leave unmapped)</source>
        <translation>(deixar sem mapeamento)</translation>
    </message>
    <message>
        <source>Soil for %1</source>
        <translation>Solo para %1</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::LayerFlags</name>
    <message>
        <source>extrapolated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N extrapolated from an incomplete test: blows x 300 mm / penetration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interpolated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No test in this metre: N interpolated between the tests above and below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No test in this metre and none near enough: no shaft resistance, not a tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lower of two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two tests in this metre: the lower N is used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sampler sank under the weight of the rods and hammer: N = 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>described</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soil read from the description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mapped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soil from the project&apos;s soil mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>taken as soil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A stratum outside the soils, taken as the soil shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no resistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A stratum that bears nothing (made ground, peat ...): no shaft resistance, not a tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from text that was not UTF-8, as Windows-1252: check its accents</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::LoadDepthChart</name>
    <message>
        <source>Governing allowable load (kN)</source>
        <translation>Carga admissível determinante (kN)</translation>
    </message>
    <message>
        <source>Tip depth (m)</source>
        <translation>Profundidade da ponta (m)</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::PilePanel</name>
    <message>
        <source>Pile and methods</source>
        <translation>Estaca e métodos</translation>
    </message>
    <message>
        <source>Pile &amp;type</source>
        <translation>Tipo &amp;de estaca</translation>
    </message>
    <message>
        <source>Pile type</source>
        <translation>Tipo de estaca</translation>
    </message>
    <message>
        <source>Circle, diameter D</source>
        <translation>Circular, diâmetro D</translation>
    </message>
    <message>
        <source>Square, side B</source>
        <translation>Quadrada, lado B</translation>
    </message>
    <message>
        <source>Perimeter U and area Ap</source>
        <translation>Perímetro U e área Ap</translation>
    </message>
    <message>
        <source>Sectio&amp;n</source>
        <translation>Seçã&amp;o</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Seção</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Si&amp;ze D</source>
        <translation>D&amp;imensão D</translation>
    </message>
    <message>
        <source>Diameter D in metres</source>
        <translation>Diâmetro D em metros</translation>
    </message>
    <message>
        <source>Perimeter &amp;U</source>
        <translation>Perímetro &amp;U</translation>
    </message>
    <message>
        <source>Perimeter U in metres</source>
        <translation>Perímetro U em metros</translation>
    </message>
    <message>
        <source> m²</source>
        <translation> m²</translation>
    </message>
    <message>
        <source>Point &amp;area Ap</source>
        <translation>Área da &amp;ponta Ap</translation>
    </message>
    <message>
        <source>Point area Ap in square metres</source>
        <translation>Área da ponta Ap em metros quadrados</translation>
    </message>
    <message>
        <source>Safety factor F&amp;S</source>
        <translation>&amp;Fator de segurança FS</translation>
    </message>
    <message>
        <source>Global safety factor FS</source>
        <translation>Fator de segurança global FS</translation>
    </message>
    <message>
        <source>All methods</source>
        <translation>Todos os métodos</translation>
    </message>
    <message>
        <source>&amp;Methods</source>
        <translation>&amp;Métodos</translation>
    </message>
    <message>
        <source>Methods shown</source>
        <translation>Métodos mostrados</translation>
    </message>
    <message>
        <source>At the tip (layer L)</source>
        <translation>Na ponta (camada L)</translation>
    </message>
    <message>
        <source>Below the tip (layer L + 1)</source>
        <translation>Abaixo da ponta (camada L + 1)</translation>
    </message>
    <message>
        <source>Point N &amp;rule</source>
        <translation>&amp;Regra do N da ponta</translation>
    </message>
    <message>
        <source>%1 point N rule</source>
        <translation>Regra do N da ponta de %1</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Atuais</translation>
    </message>
    <message>
        <source>1975 (six-layer window)</source>
        <translation>1975 (janela de seis camadas)</translation>
    </message>
    <message>
        <source>%1 factor set</source>
        <translation>Conjunto de fatores de %1</translation>
    </message>
    <message>
        <source>Cap N (%1)</source>
        <translation>Limitar N (%1)</translation>
    </message>
    <message>
        <source>N cap</source>
        <translation>Limite de N</translation>
    </message>
    <message>
        <source>Base c&amp;leaning specified and checked</source>
        <translation>Limpe&amp;za da ponta especificada e verificada</translation>
    </message>
    <message>
        <source>Base cleaning specified and checked</source>
        <translation>Limpeza da ponta especificada e verificada</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>não conhecida</translation>
    </message>
    <message>
        <source>The pile&apos;s structural working load, from the producer&apos;s catalogue or the structural design. Leave it empty when it is not known: the structural load is then not checked.</source>
        <translation>A carga estrutural admissível da estaca, do catálogo do fabricante ou do projeto estrutural. Deixe vazio quando não for conhecida: a carga estrutural então não é verificada.</translation>
    </message>
    <message>
        <source>Structural &amp;working load (kN)</source>
        <translation>Carga estrutural admissí&amp;vel (kN)</translation>
    </message>
    <message>
        <source>Structural working load in kN</source>
        <translation>Carga estrutural admissível em kN</translation>
    </message>
    <message>
        <source>Tar&amp;get load</source>
        <translation>&amp;Carga de projeto</translation>
    </message>
    <message>
        <source>Show a target load</source>
        <translation>Mostrar uma carga de projeto</translation>
    </message>
    <message>
        <source> kN</source>
        <translation> kN</translation>
    </message>
    <message>
        <source>Target load in kN</source>
        <translation>Carga de projeto em kN</translation>
    </message>
    <message>
        <source> m below</source>
        <translation> m abaixo</translation>
    </message>
    <message>
        <source>The recommended length is the shortest whose governing allowable load reaches the target and stays at or above it for every deeper tip down to this depth below it (or the end of the log).</source>
        <translation>O comprimento recomendado é o menor cuja carga admissível determinante atinge a carga de projeto e se mantém igual ou acima dela para toda ponta mais profunda até esta profundidade abaixo dele (ou o fim do perfil).</translation>
    </message>
    <message>
        <source>&amp;Keep target for</source>
        <translation>Manter a car&amp;ga por</translation>
    </message>
    <message>
        <source>Depth below the recommended tip that must keep the target, in metres</source>
        <translation>Profundidade abaixo da ponta recomendada que deve manter a carga de projeto, em metros</translation>
    </message>
    <message>
        <source>it must be above 0</source>
        <translation>deve ser maior que 0</translation>
    </message>
    <message>
        <source>Si&amp;ze B</source>
        <translation>D&amp;imensão B</translation>
    </message>
    <message>
        <source>Side B in metres</source>
        <translation>Lado B em metros</translation>
    </message>
    <message>
        <source>Si&amp;ze D or B</source>
        <translation>D&amp;imensão D ou B</translation>
    </message>
    <message>
        <source>Diameter or side in metres, 0 when not known</source>
        <translation>Diâmetro ou lado em metros, 0 quando não conhecido</translation>
    </message>
    <message>
        <source>NBR 6122 (ABNT 2010, item 8.2.1.2): the allowable load of a bored pile is at most 1.25 times its shaft resistance at failure (1.25 Rl) unless the base cleaning is specified and checked. Tick this only when it is.</source>
        <translation>NBR 6122 (ABNT 2010, item 8.2.1.2): a carga admissível de uma estaca escavada é no máximo 1,25 vez o seu atrito lateral na ruptura (1,25·Rl), a menos que a limpeza da ponta seja especificada e verificada. Marque somente quando for.</translation>
    </message>
    <message>
        <source>Only for bored types: NBR 6122 (ABNT 2010, item 8.2.1.2) limits their allowable load to 1.25 Rl unless the base cleaning is specified and checked; this pile type has no such limit.</source>
        <translation>Somente para estacas escavadas: a NBR 6122 (ABNT 2010, item 8.2.1.2) limita a sua carga admissível a 1,25·Rl, a menos que a limpeza da ponta seja especificada e verificada; este tipo de estaca não tem esse limite.</translation>
    </message>
    <message>
        <source>F&amp;1/F2 factors</source>
        <translation>Fatores F&amp;1/F2</translation>
    </message>
    <message>
        <source>&amp;Cap N at</source>
        <translation>&amp;Limitar N em</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::Project</name>
    <message>
        <source>%1: the project was not saved (%2); any earlier file there is unchanged</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::ProjectPropertiesDialog</name>
    <message>
        <source>Project Properties</source>
        <translation>Propriedades do projeto</translation>
    </message>
    <message>
        <source>&amp;Project:</source>
        <translation>&amp;Projeto:</translation>
    </message>
    <message>
        <source>The project&apos;s name, as the report&apos;s title block and running header give it</source>
        <translation>O nome do projeto, como o carimbo e o cabeçalho do relatório o mostram</translation>
    </message>
    <message>
        <source>C&amp;lient:</source>
        <translation>&amp;Cliente:</translation>
    </message>
    <message>
        <source>&amp;Job number:</source>
        <translation>&amp;Número do trabalho:</translation>
    </message>
    <message>
        <source>Given in every page&apos;s running header</source>
        <translation>Mostrado no cabeçalho de cada página</translation>
    </message>
    <message>
        <source>&amp;Site address:</source>
        <translation>&amp;Endereço do terreno:</translation>
    </message>
    <message>
        <source>&amp;Engineer:</source>
        <translation>En&amp;genheiro:</translation>
    </message>
    <message>
        <source>C&amp;hecker:</source>
        <translation>&amp;Verificador:</translation>
    </message>
    <message>
        <source>&amp;Revision:</source>
        <translation>&amp;Revisão:</translation>
    </message>
    <message>
        <source>Given in every page&apos;s footer</source>
        <translation>Mostrada no rodapé de cada página</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>As it is to be printed; left empty, the report gives the day it is written</source>
        <translation>Como deve ser impressa; deixada vazia, o relatório dá o dia em que é gravado</translation>
    </message>
    <message>
        <source>These fields fill the title block of the PDF report and are saved with the project.</source>
        <translation>Estes campos preenchem o carimbo do relatório PDF e são salvos com o projeto.</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::ProjectReport</name>
    <message>
        <source>Pile capacity by depth: design report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished">Sem título</translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engineer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Job %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pile: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods: %1; factor of safety FS = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target load: %1 kN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No target load is set: no length is recommended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recommended length is the shortest tip depth at which the governing allowable load reaches the target and stays at or above it for every deeper tip down to %1 m below (or the end of the log). A borehole&apos;s governing load at a depth is the smallest of its methods&apos;; the site&apos;s is the smallest over the methods of its characteristic values (the safe side).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borehole</source>
        <translation type="unfinished">Sondagem</translation>
    </message>
    <message>
        <source>First reached (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended length (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Governing allowable load (kN)</source>
        <translation type="unfinished">Carga admissível determinante (kN)</translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished">Método</translation>
    </message>
    <message>
        <source>Criterion</source>
        <translation type="unfinished">Critério</translation>
    </message>
    <message>
        <source>Site (boreholes: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not computed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, at %2 m: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borehole %1 is left out of this report: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: at the recommended length the governing criterion is %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The factor of safety %1 is below 2.0, the value NBR 6122 gives for semi-empirical methods.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site&apos;s characteristic values are not computed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the target is first reached at %2 m but the governing load falls below it again deeper; %3 m is recommended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site: characteristic values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For each method and tip depth, from the %1 boreholes computed: n boreholes reach the depth; Rc,k = min(R mean / ξ1, R min / ξ2) with ξ1 and ξ2 of NBR 6122 for n; Pa = Rc,k / FS; Rc,d = Rc,k / %2. The other criteria apply to the characteristic shaft and point values the same way; the smallest governs. Loads in kN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip (m)</source>
        <translation type="unfinished">Ponta (m)</translation>
    </message>
    <message>
        <source>n</source>
        <translation type="unfinished">n</translation>
    </message>
    <message>
        <source>R mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ξ1</source>
        <translation type="unfinished">ξ1</translation>
    </message>
    <message>
        <source>ξ2</source>
        <translation type="unfinished">ξ2</translation>
    </message>
    <message>
        <source>Rc,k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rc,k/FS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rc,d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Governing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site: governing allowable load against depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borehole range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boreholes</source>
        <translation type="unfinished">Sondagens</translation>
    </message>
    <message>
        <source>Borehole %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: log as read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth (m)</source>
        <translation type="unfinished">Profundidade (m)</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation type="unfinished">Solo</translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished">N</translation>
    </message>
    <message>
        <source>%1: %2 (kN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soil at tip</source>
        <translation type="unfinished">Solo na ponta</translation>
    </message>
    <message>
        <source>Rl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R/FS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.25 Rl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structural</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: governing allowable load against depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no row at any tip depth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conventions and sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no borehole could be computed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the site&apos;s computation gave no values for these boreholes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::ResultsModel</name>
    <message>
        <source>Tip (m)</source>
        <translation>Ponta (m)</translation>
    </message>
    <message>
        <source>Soil at tip</source>
        <translation>Solo na ponta</translation>
    </message>
    <message>
        <source>N at tip</source>
        <translation>N na ponta</translation>
    </message>
    <message>
        <source>Pa partial (kN)</source>
        <translation>Pa parcial (kN)</translation>
    </message>
    <message>
        <source>Pa 1.25 Rl (kN)</source>
        <translation>Pa 1,25·Rl (kN)</translation>
    </message>
    <message>
        <source>Pa structural (kN)</source>
        <translation>Pa estrutural (kN)</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Determina</translation>
    </message>
    <message>
        <source>Structural load not checked: no structural working load is given for the pile</source>
        <translation>Carga estrutural não verificada: nenhuma carga estrutural admissível foi informada para a estaca</translation>
    </message>
    <message>
        <source>%1: %2 kN</source>
        <translation>%1: %2 kN</translation>
    </message>
    <message numerus="yes">
        <source>Recommended length for the target: the smallest governing load of the methods reaches it here and keeps it down to %n m below (or the end of the log)</source>
        <translation>
            <numerusform>Comprimento recomendado para a carga de projeto: a menor carga determinante dos métodos a atinge aqui e a mantém até %n m abaixo (ou o fim do perfil)</numerusform>
            <numerusform>Comprimento recomendado para a carga de projeto: a menor carga determinante dos métodos a atinge aqui e a mantém até %n m abaixo (ou o fim do perfil)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First tip that reaches the target; a deeper tip within %n m falls below it</source>
        <translation>
            <numerusform>Primeira ponta que atinge a carga de projeto; uma ponta mais profunda dentro de %n m fica abaixo dela</numerusform>
            <numerusform>Primeira ponta que atinge a carga de projeto; uma ponta mais profunda dentro de %n m fica abaixo dela</numerusform>
        </translation>
    </message>
    <message>
        <source>Above the cap of %1: the methods that read the cap use %1</source>
        <translation>Acima do limite de %1: os métodos que leem o limite usam %1</translation>
    </message>
    <message>
        <source>Governs: the smallest allowable load of the criteria that apply</source>
        <translation>Determina: a menor carga admissível dos critérios que se aplicam</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>não verificada</translation>
    </message>
    <message>
        <source>No row: no tip is placed in a layer that bears nothing or has no test near</source>
        <translation>Sem linha: nenhuma ponta é posta em uma camada que não resiste ou não tem ensaio próximo</translation>
    </message>
    <message>
        <source>No row: the point needs a layer below the tip that has a test and bears</source>
        <translation>Sem linha: a ponta precisa de uma camada abaixo dela que tenha ensaio e resista</translation>
    </message>
    <message>
        <source>NBR 6122 (ABNT 2010, item 8.2.1.2): a bored pile carries at most 1.25 times its shaft resistance Rl unless the base cleaning is specified and checked</source>
        <translation>NBR 6122 (ABNT 2010, item 8.2.1.2): uma estaca escavada suporta no máximo 1,25 vez o seu atrito lateral Rl, a menos que a limpeza da ponta seja especificada e verificada</translation>
    </message>
    <message>
        <source>The pile&apos;s structural working load, as given in the pile panel</source>
        <translation>A carga estrutural admissível da estaca, como informada no painel da estaca</translation>
    </message>
    <message>
        <source>The criterion whose allowable load is the smallest: R/FS, partial factors, 1.25 Rl (bored) or structural</source>
        <translation>O critério cuja carga admissível é a menor: R/FS, fatores parciais, 1,25·Rl (escavadas) ou estrutural</translation>
    </message>
    <message>
        <source>Shaft friction</source>
        <translation>Atrito lateral</translation>
    </message>
    <message>
        <source>Point resistance</source>
        <translation>Resistência de ponta</translation>
    </message>
    <message>
        <source>Ultimate capacity: Rp + Rl</source>
        <translation>Carga de ruptura: Rp + Rl</translation>
    </message>
    <message>
        <source>Allowable load: R/FS</source>
        <translation>Carga admissível: R/FS</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::RowWarnings</name>
    <message>
        <source>N capped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An N this row uses is above the method&apos;s cap; the cap was applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N = 0 at tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The point&apos;s N is 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weaker below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layer below the tip is weaker: the point bears on a layer that a softer one lies under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log ends at the tip: the point mean has no N below it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outside range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A mean N of this row is outside the method&apos;s range of validity (Teixeira: 4 &lt; N &lt; 40 for the point and the shaft)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>soft clay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shaft crosses a clay with N below 3: Teixeira&apos;s method does not apply to precast piles floating in thick soft sensitive clays (N usually below 3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::SiteBoreholesDialog</name>
    <message>
        <source>Boreholes of the Site</source>
        <translation>Sondagens do terreno</translation>
    </message>
    <message>
        <source>The boreholes of one representative &amp;region form the site:</source>
        <translation>As sondagens de uma &amp;região representativa formam o terreno:</translation>
    </message>
    <message>
        <source>Boreholes of the site</source>
        <translation>Sondagens do terreno</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todas</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::SiteChartView</name>
    <message>
        <source>Site allowable load against depth</source>
        <translation>Carga admissível do terreno por profundidade</translation>
    </message>
    <message>
        <source>Range of the boreholes</source>
        <translation>Faixa das sondagens</translation>
    </message>
    <message>
        <source>Site (characteristic)</source>
        <translation>Terreno (característica)</translation>
    </message>
    <message>
        <source>Target load</source>
        <translation>Carga de projeto</translation>
    </message>
    <message>
        <source>Boreholes</source>
        <translation>Sondagens</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::SiteTableModel</name>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Tip (m)</source>
        <translation>Ponta (m)</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>R mean (kN)</source>
        <translation>R média (kN)</translation>
    </message>
    <message>
        <source>R min (kN)</source>
        <translation>R mín. (kN)</translation>
    </message>
    <message>
        <source>ξ1</source>
        <translation>ξ1</translation>
    </message>
    <message>
        <source>ξ2</source>
        <translation>ξ2</translation>
    </message>
    <message>
        <source>Rk (kN)</source>
        <translation>Rk (kN)</translation>
    </message>
    <message>
        <source>Pa = Rk/FS (kN)</source>
        <translation>Pa = Rk/FS (kN)</translation>
    </message>
    <message>
        <source>Rd = Rk/γm (kN)</source>
        <translation>Rd = Rk/γm (kN)</translation>
    </message>
    <message>
        <source>Governing (kN)</source>
        <translation>Determinante (kN)</translation>
    </message>
    <message>
        <source>Criterion</source>
        <translation>Critério</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::SiteView</name>
    <message>
        <source>Site summary</source>
        <translation>Resumo do terreno</translation>
    </message>
    <message>
        <source>Site warning</source>
        <translation>Aviso do terreno</translation>
    </message>
    <message>
        <source>Site values per method and tip depth</source>
        <translation>Valores do terreno por método e profundidade da ponta</translation>
    </message>
    <message>
        <source>Characteristic values per method and tip &amp;depth</source>
        <translation>Valores característicos por método e profundidade da ponta (&amp;kN)</translation>
    </message>
    <message>
        <source>Site of one borehole: %1.</source>
        <translation>Terreno de uma sondagem: %1.</translation>
    </message>
    <message>
        <source>Site of %1 boreholes: %2.</source>
        <translation>Terreno de %1 sondagens: %2.</translation>
    </message>
    <message>
        <source>Rk = min(R mean / ξ1, R min / ξ2) over the boreholes that reach each depth (NBR 6122); Pa = Rk / FS with FS %1; Rd = Rk / %2. The site&apos;s governing load is the smallest over the methods.</source>
        <translation>Rk = mín(R média / ξ1, R mín. / ξ2) das sondagens que atingem cada profundidade (NBR 6122); Pa = Rk / FS com FS %1; Rd = Rk / %2. A carga determinante do terreno é a menor entre os métodos.</translation>
    </message>
    <message>
        <source>The site&apos;s governing load does not reach %1 kN at any depth.</source>
        <translation>A carga determinante do terreno não atinge %1 kN em nenhuma profundidade.</translation>
    </message>
    <message>
        <source>The site&apos;s governing load reaches %1 kN at %2 m but does not stay at or above it for %3 m below any depth: no recommended length.</source>
        <translation>A carga determinante do terreno atinge %1 kN a %2 m, mas não se mantém igual ou acima dela por %3 m abaixo de nenhuma profundidade: sem comprimento recomendado.</translation>
    </message>
    <message>
        <source>Recommended site length for %1 kN: %2 m (the governing load stays at or above the target for %3 m below).</source>
        <translation>Comprimento recomendado do terreno para %1 kN: %2 m (a carga determinante se mantém igual ou acima da carga de projeto por %3 m abaixo).</translation>
    </message>
    <message>
        <source>Recommended site length for %1 kN: %2 m. The governing load first reaches it at %3 m but falls below it again deeper; from %2 m it stays at or above it for %4 m below.</source>
        <translation>Comprimento recomendado do terreno para %1 kN: %2 m. A carga determinante a atinge primeiro a %3 m, mas volta a ficar abaixo dela mais fundo; a partir de %2 m ela se mantém igual ou acima dela por %4 m abaixo.</translation>
    </message>
    <message>
        <source>Left out, as they cannot be computed: %1.</source>
        <translation>Deixadas de fora, pois não podem ser calculadas: %1.</translation>
    </message>
    <message>
        <source>FS %1 is below 2.0, the factor NBR 6122 gives for semi-empirical methods.</source>
        <translation>FS %1 é menor que 2,0, o fator que a NBR 6122 dá para métodos semiempíricos.</translation>
    </message>
    <message>
        <source>&amp;Pick Boreholes…</source>
        <translation>Escol&amp;her sondagens…</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::SoilDelegate</name>
    <message>
        <source>Soil of layer %1</source>
        <translation>Solo da camada %1</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::SoilDescriptionText</name>
    <message>
        <source>sandy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clayey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>made ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>topsoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>organic soil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>peat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gravel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cobbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>boulders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chalk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no soil is given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 names none of the %2 soils: give a soil code (%3) or a soil&apos;s name or description in English or Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 names two soils (%2, %3): choose one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not one of the %2 soils: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reads as %2, which is not one of the %3 soils</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::SoilMap</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished">%1 (%2)</translation>
    </message>
    <message>
        <source>no resistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log stops</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
